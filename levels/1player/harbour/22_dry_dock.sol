# Solution of "Dry dock": step action slot (action 0-7 skill, 8 nuke)
# source 46f8bf05775fd661
# won at step 4383 with 284 seconds left; ends at step 4975 with 249 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
165 7 0
1104 4 1
1849 4 2
3279 4 3
