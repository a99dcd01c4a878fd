# Solution of "Fire fountain": step action slot (action 0-7 skill, 8 nuke)
# source a940be4c6cbc152b
# won at step 3233 with 351 seconds left; ends at step 3585 with 331 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
380 3 1
398 4 0
714 5 0
889 4 0
1323 4 0
1546 4 0
1775 4 0
1871 2 1
