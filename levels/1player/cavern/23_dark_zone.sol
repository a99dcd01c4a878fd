# Solution of "Dark zone": step action slot (action 0-7 skill, 8 nuke)
# source 03b68b87a4336e2d
# won at step 3022 with 124 seconds left; ends at step 3072 with 121 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
142 3 2
523 6 0
1055 7 0
1079 2 2
1134 7 1
2163 2 4
2506 5 0
