# Solution of "Cay": step action slot (action 0-7 skill, 8 nuke)
# source a8b3010ef8e73cf5
# won at step 3094 with 180 seconds left; ends at step 3119 with 178 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
155 3 1
412 6 0
1057 4 0
1562 4 0
1616 2 1
