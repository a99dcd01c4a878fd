# Solution of "Lost chamber": step action slot (action 0-7 skill, 8 nuke)
# source a2dec974ef058572
# won at step 3002 with 125 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
59 0 0
407 4 0
906 6 0
1557 7 0
1612 7 1
