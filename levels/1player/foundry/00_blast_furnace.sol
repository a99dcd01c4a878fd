# Solution of "Blast furnace": step action slot (action 0-7 skill, 8 nuke)
# source d7e74de22ddb28e9
# won at step 2544 with 152 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
105 3 1
431 4 0
1113 7 0
1147 2 1
