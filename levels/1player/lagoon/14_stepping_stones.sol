# Solution of "Stepping stones": step action slot (action 0-7 skill, 8 nuke)
# source 105582fe76c607c3
# won at step 3475 with 337 seconds left; ends at step 3532 with 334 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
132 3 1
200 4 0
571 4 0
942 4 0
1313 4 0
1684 4 0
1986 2 1
