# Solution of "Chimney stack": step action slot (action 0-7 skill, 8 nuke)
# source 69b4ac965f8f263d
# won at step 2764 with 139 seconds left; ends at step 2792 with 137 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
59 0 0
395 4 0
856 4 0
1338 6 0
1398 7 1
