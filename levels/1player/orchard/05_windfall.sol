# Solution of "Windfall": step action slot (action 0-7 skill, 8 nuke)
# source 9c48b24aeed3c0c3
# won at step 2556 with 151 seconds left; ends at step 2592 with 149 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
117 3 1
460 4 0
1050 6 0
1110 2 1
