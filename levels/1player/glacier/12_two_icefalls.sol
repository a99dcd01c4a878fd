# Solution of "Two icefalls": step action slot (action 0-7 skill, 8 nuke)
# source ce511ed816cceb43
# won at step 1045 with 120 seconds left; ends at step 1300 with 105 seconds left; narrowest action window 24 steps; trials won 20 and 20 of 20
88 7 0
380 7 1
444 4 0
781 4 1
