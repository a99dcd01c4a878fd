# Solution of "Orchard wall": step action slot (action 0-7 skill, 8 nuke)
# source aee86eff0c010ed0
# won at step 2782 with 138 seconds left; ends at step 2811 with 136 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
108 3 1
409 7 0
770 4 0
1256 4 0
1319 2 1
