# Solution of "Death zone": step action slot (action 0-7 skill, 8 nuke)
# source b390970da4816915
# won at step 3298 with 168 seconds left; ends at step 3334 with 165 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
173 3 2
556 7 0
800 4 0
1165 6 0
1769 6 0
1819 2 2
1908 5 1
