# Solution of "Two crevasses": step action slot (action 0-7 skill, 8 nuke)
# source 860849aab86e0b36
# won at step 2638 with 146 seconds left; ends at step 2701 with 143 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
133 3 1
248 4 0
610 4 0
957 4 0
1266 4 0
1464 2 1
