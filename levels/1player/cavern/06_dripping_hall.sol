# Solution of "Dripping hall": step action slot (action 0-7 skill, 8 nuke)
# source 8e37d827ba795f45
# won at step 2406 with 160 seconds left; ends at step 2549 with 152 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
324 7 0
620 7 0
1041 2 1
1445 5 0
