# Solution of "Fen": step action slot (action 0-7 skill, 8 nuke)
# source f039d4d38467db86
# won at step 2529 with 153 seconds left; ends at step 2558 with 151 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
120 3 1
469 4 0
1046 4 0
1108 2 1
