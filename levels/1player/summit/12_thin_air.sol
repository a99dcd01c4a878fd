# Solution of "Thin air": step action slot (action 0-7 skill, 8 nuke)
# source 6294035c8814ca3f
# won at step 2938 with 129 seconds left; ends at step 2973 with 127 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
59 0 0
407 4 0
889 4 0
1433 6 0
1493 7 1
