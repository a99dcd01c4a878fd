# Solution of "Blockers and diggers": step action slot (action 0-7 skill, 8 nuke)
# source bd1307b7e2a24a7a
# won at step 1499 with 93 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
51 3 0
773 7 1
1809 8 0
