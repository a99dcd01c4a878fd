# Solution of "Blast chamber": step action slot (action 0-7 skill, 8 nuke)
# source 26d9201136948007
# won at step 1996 with 124 seconds left; ends at step 2244 with 110 seconds left; narrowest action window 16 steps; trials won 20 and 18 of 20
408 2 0
1006 6 1
