# Solution of "Seashell": step action slot (action 0-7 skill, 8 nuke)
# source 3b6b0ee163a52cd0
# won at step 3112 with 179 seconds left; ends at step 3154 with 176 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
152 3 2
564 4 0
948 6 0
1585 4 0
1648 2 2
1688 7 1
