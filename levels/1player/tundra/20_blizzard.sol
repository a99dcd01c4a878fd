# Solution of "Blizzard": step action slot (action 0-7 skill, 8 nuke)
# source 69fafedde459b6a6
# won at step 3445 with 159 seconds left; ends at step 3481 with 157 seconds left; narrowest action window 9 steps; trials won 20 and 20 of 20
157 3 1
390 6 0
932 4 0
1351 4 0
1834 7 0
1864 2 1
