# Solution of "Blockers turn the rest": step action slot (action 0-7 skill, 8 nuke)
# source e2948f7597991e2c
# won at step 1478 with 95 seconds left; narrowest action window 43 steps; trials won 20 and 20 of 20
61 3 0
1772 8 0
