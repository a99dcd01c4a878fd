# Solution of "Cherry walk": step action slot (action 0-7 skill, 8 nuke)
# source 1b2848806c25edaf
# won at step 3249 with 170 seconds left; ends at step 3278 with 169 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
154 3 1
405 4 0
946 6 0
1682 7 0
1726 2 1
