# Solution of "Conveyor return": step action slot (action 0-7 skill, 8 nuke)
# source 5bc840640cbdeb14
# won at step 4400 with 343 seconds left; ends at step 5577 with 274 seconds left; narrowest action window 33 steps; trials won 20 and 20 of 20
824 5 0
2141 7 0
5322 8 0
