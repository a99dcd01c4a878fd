# Solution of "Calcite": step action slot (action 0-7 skill, 8 nuke)
# source dd5f15980ecee944
# won at step 3148 with 176 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
118 3 1
292 6 0
849 4 0
1288 7 0
1601 4 0
1663 2 1
