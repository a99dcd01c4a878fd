# Solution of "Tide pool": step action slot (action 0-7 skill, 8 nuke)
# source c24863c3186ac0db
# won at step 2499 with 155 seconds left; ends at step 2536 with 152 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
59 0 0
512 4 0
1062 4 0
1127 7 1
