# Solution of "Slag heap": step action slot (action 0-7 skill, 8 nuke)
# source ae679a19b5c8f146
# won at step 1467 with 95 seconds left; ends at step 1583 with 88 seconds left; narrowest action window 31 steps; trials won 20 and 20 of 20
268 6 0
820 7 0
