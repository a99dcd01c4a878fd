# Solution of "Blast chamber": step action slot (action 0-7 skill, 8 nuke)
# source 7b1c22cf53e79d76
# won at step 1993 with 124 seconds left; ends at step 2241 with 110 seconds left; narrowest action window 38 steps; trials won 20 and 18 of 20
405 2 0
1003 6 1
