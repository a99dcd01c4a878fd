# Solution of "Three rock bands": step action slot (action 0-7 skill, 8 nuke)
# source 49c1494965e29700
# won at step 2216 with 171 seconds left; ends at step 2576 with 150 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
375 4 0
658 4 0
947 4 0
