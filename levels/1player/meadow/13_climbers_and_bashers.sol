# Solution of "Climbers and bashers": step action slot (action 0-7 skill, 8 nuke)
# source e3c834aeed9d3d32
# won at step 3079 with 180 seconds left; ends at step 3213 with 173 seconds left; narrowest action window 43 steps; trials won 20 and 20 of 20
77 0 0
84 0 1
132 0 2
172 0 3
253 0 4
257 0 6
261 0 5
316 0 7
937 5 0
