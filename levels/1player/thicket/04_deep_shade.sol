# Solution of "Deep shade": step action slot (action 0-7 skill, 8 nuke)
# source 8960a84ccc8628d4
# won at step 2435 with 98 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
46 3 0
502 6 1
1247 7 1
2730 8 0
