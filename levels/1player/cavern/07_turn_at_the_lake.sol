# Solution of "Turn at the lake": step action slot (action 0-7 skill, 8 nuke)
# source 626b1be4048c919f
# won at step 1604 with 207 seconds left; ends at step 2492 with 155 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
108 3 0
392 7 1
2124 8 0
