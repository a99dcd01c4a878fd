# Solution of "Misty Terrace": step action slot (action 0-7 skill, 8 nuke)
# source 1e958607cd017d82
# won at step 1814 with 75 seconds left
102 7 0
323 6 0
834 4 0
1141 7 0
1338 5 0
