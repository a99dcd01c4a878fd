# Solution of "Lava flow": step action slot (action 0-7 skill, 8 nuke)
# source af1f56c2daa4b0d0
# won at step 3122 with 178 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
60 0 0
336 4 0
763 4 0
1048 4 0
1574 6 0
1634 7 1
