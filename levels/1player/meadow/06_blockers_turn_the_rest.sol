# Solution of "Blockers turn the rest": step action slot (action 0-7 skill, 8 nuke)
# source e391cd8f6fde7d1d
# won at step 1478 with 155 seconds left; ends at step 2140 with 116 seconds left; narrowest action window 43 steps; trials won 20 and 20 of 20
61 3 0
1772 8 0
