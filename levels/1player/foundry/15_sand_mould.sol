# Solution of "Sand mould": step action slot (action 0-7 skill, 8 nuke)
# source 1b97abc17771804a
# won at step 3014 with 124 seconds left; ends at step 3041 with 123 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
108 3 1
317 6 0
891 7 0
955 2 1
1864 2 2
2277 6 0
