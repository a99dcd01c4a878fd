# Solution of "The island hop": step action slot (action 0-7 skill, 8 nuke)
# source a8d2b2146a6855f4
# won at step 2158 with 175 seconds left; ends at step 2470 with 156 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
73 0 0
444 4 0
862 4 0
1010 7 1
