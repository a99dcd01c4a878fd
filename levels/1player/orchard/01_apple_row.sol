# Solution of "Apple row": step action slot (action 0-7 skill, 8 nuke)
# source add5b787daea0121
# won at step 3346 with 165 seconds left; ends at step 3446 with 159 seconds left; narrowest action window 11 steps; trials won 19 and 20 of 20
305 7 0
634 4 0
996 2 1
1389 5 0
