# Solution of "Firn line": step action slot (action 0-7 skill, 8 nuke)
# source 3f392ab3d3281268
# won at step 2712 with 142 seconds left; ends at step 2741 with 140 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
107 3 1
491 4 0
1151 6 0
1211 2 1
