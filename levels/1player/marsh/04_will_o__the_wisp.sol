# Solution of "Will o' the wisp": step action slot (action 0-7 skill, 8 nuke)
# source 6d60dba1ab0ad163
# won at step 2592 with 149 seconds left; ends at step 2662 with 145 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
113 3 1
345 4 0
422 2 1
813 6 0
1450 5 0
