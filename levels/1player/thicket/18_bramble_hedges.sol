# Solution of "Bramble hedges": step action slot (action 0-7 skill, 8 nuke)
# source 966880eacb9f50e6
# won at step 4900 with 253 seconds left; ends at step 5228 with 234 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
249 5 0
1225 5 1
2726 6 2
