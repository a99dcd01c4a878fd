# Solution of "Blockers turn the rest": step action slot (action 0-7 skill, 8 nuke)
# source 9e1af2b6bdeb21f8
# won at step 1478 with 95 seconds left; narrowest action window 43 steps; trials won 20 and 20 of 20
61 3 0
1772 8 0
