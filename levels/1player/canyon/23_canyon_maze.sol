# Solution of "Canyon maze": step action slot (action 0-7 skill, 8 nuke)
# source e738ad834f4b4f84
# won at step 2799 with 317 seconds left; ends at step 3523 with 274 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
137 7 0
522 6 0
1197 5 0
1386 5 0
1538 4 0
