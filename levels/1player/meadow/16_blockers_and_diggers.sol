# Solution of "Blockers and diggers": step action slot (action 0-7 skill, 8 nuke)
# source c858a80a3fe17ad2
# won at step 1498 with 153 seconds left; ends at step 2176 with 114 seconds left; narrowest action window 26 steps; trials won 20 and 20 of 20
50 3 0
772 7 1
1808 8 0
