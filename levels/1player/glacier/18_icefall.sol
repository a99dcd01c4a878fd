# Solution of "Icefall": step action slot (action 0-7 skill, 8 nuke)
# source 330d864cb1ca133f
# won at step 2208 with 172 seconds left; ends at step 2560 with 151 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
238 4 0
512 4 3
748 5 6
1063 4 9
1334 4 12
