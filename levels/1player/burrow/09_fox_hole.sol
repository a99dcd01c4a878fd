# Solution of "Fox hole": step action slot (action 0-7 skill, 8 nuke)
# source fa002d51940ee310
# won at step 1634 with 145 seconds left; ends at step 2280 with 107 seconds left; narrowest action window 38 steps; trials won 20 and 18 of 20
439 2 0
1005 7 1
