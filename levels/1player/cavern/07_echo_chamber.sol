# Solution of "Echo chamber": step action slot (action 0-7 skill, 8 nuke)
# source e1fb442170cb64c9
# won at step 3258 with 170 seconds left; ends at step 3293 with 168 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
88 0 0
446 4 0
970 6 0
1685 7 0
1742 7 1
