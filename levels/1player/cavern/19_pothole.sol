# Solution of "Pothole": step action slot (action 0-7 skill, 8 nuke)
# source 7ef36147bd3cfb21
# won at step 3168 with 175 seconds left; ends at step 3193 with 174 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
106 3 1
330 7 0
657 4 0
719 2 1
1667 2 2
2034 6 0
