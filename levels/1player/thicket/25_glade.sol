# Solution of "Glade": step action slot (action 0-7 skill, 8 nuke)
# source d3714061ab7c3415
# won at step 1837 with 134 seconds left; narrowest action window 93 steps; trials won 20 and 20 of 20
458 6 0
1326 2 1
