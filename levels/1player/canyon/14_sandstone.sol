# Solution of "Sandstone": step action slot (action 0-7 skill, 8 nuke)
# source 1d3be6cb106a962f
# won at step 2411 with 100 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
290 6 0
857 6 0
1488 7 0
1821 5 0
