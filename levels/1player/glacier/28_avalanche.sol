# Solution of "Avalanche": step action slot (action 0-7 skill, 8 nuke)
# source de70bb3cceaefb5e
# won at step 2520 with 213 seconds left; ends at step 3230 with 172 seconds left; narrowest action window 9 steps; trials won 20 and 20 of 20
45 3 0
377 6 1
1085 7 1
1427 5 1
2862 8 0
