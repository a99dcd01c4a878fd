# Solution of "Polar night": step action slot (action 0-7 skill, 8 nuke)
# source e6b569f27a46c6a3
# won at step 2721 with 142 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
107 3 1
382 7 0
739 4 0
1211 6 0
1257 2 1
