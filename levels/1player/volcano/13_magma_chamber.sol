# Solution of "Magma chamber": step action slot (action 0-7 skill, 8 nuke)
# source 3487daf4d50d8a42
# won at step 2125 with 297 seconds left; ends at step 2589 with 269 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
73 7 0
224 4 0
510 5 0
2813 8 0
