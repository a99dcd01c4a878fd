# Solution of "Fire fountain": step action slot (action 0-7 skill, 8 nuke)
# source a86e71279e77a4fc
# won at step 3402 with 161 seconds left; ends at step 3436 with 159 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
140 3 1
309 4 0
736 4 0
1220 6 0
1835 7 0
1879 2 1
