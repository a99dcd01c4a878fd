# Solution of "Tephra": step action slot (action 0-7 skill, 8 nuke)
# source b2151f6b1d0c5d7a
# won at step 2918 with 130 seconds left; narrowest action window 23 steps; trials won 20 and 20 of 20
119 3 1
409 7 0
791 6 0
1375 4 0
1445 2 1
