# Solution of "Hoarfrost": step action slot (action 0-7 skill, 8 nuke)
# source daca2b70c9b54094
# won at step 2810 with 136 seconds left; ends at step 2846 with 134 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
107 3 1
407 7 0
787 4 0
1264 6 0
1308 2 1
