# Solution of "Pearl bed": step action slot (action 0-7 skill, 8 nuke)
# source b7a3fbca64737e16
# won at step 3925 with 191 seconds left; ends at step 3953 with 189 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
117 3 1
383 7 0
732 6 0
1297 4 0
1371 2 1
2600 2 2
