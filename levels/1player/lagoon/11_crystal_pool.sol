# Solution of "Crystal pool": step action slot (action 0-7 skill, 8 nuke)
# source fcd504e016140639
# won at step 3230 with 172 seconds left; ends at step 3282 with 169 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
118 3 1
282 4 0
668 6 0
724 2 1
1642 2 2
2084 5 0
