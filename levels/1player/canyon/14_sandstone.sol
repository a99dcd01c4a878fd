# Solution of "Sandstone": step action slot (action 0-7 skill, 8 nuke)
# source 747e20a3db169036
# won at step 2411 with 160 seconds left; ends at step 2865 with 133 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
290 6 0
857 6 0
1488 7 0
1821 5 0
