# Solution of "Misty Terrace": step action slot (action 0-7 skill, 8 nuke)
# source 2b024a829374d240
# won at step 1715 with 81 seconds left
102 7 0
323 6 0
834 4 0
1141 7 0
