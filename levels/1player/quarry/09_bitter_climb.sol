# Solution of "Bitter Climb": step action slot (action 0-7 skill, 8 nuke)
# source 06f0de1517e181e7
# won at step 1013 with 122 seconds left
75 0 0
198 4 0
481 4 0
640 5 1
741 4 0
