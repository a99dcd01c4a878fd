# Solution of "Two paths": step action slot (action 0-7 skill, 8 nuke)
# source 372f46bf9f62f513
# won at step 2197 with 112 seconds left; ends at step 2297 with 106 seconds left; narrowest action window 22 steps; trials won 20 and 20 of 20
500 6 0
1325 7 0
1417 4 0
