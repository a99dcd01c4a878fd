# Solution of "Two channels": step action slot (action 0-7 skill, 8 nuke)
# source a1ca1bef80a88519
# won at step 2402 with 100 seconds left; ends at step 2427 with 99 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
338 4 0
908 7 0
1009 4 0
1506 5 0
