# Solution of "Deep gorge": step action slot (action 0-7 skill, 8 nuke)
# source 38d708a0a443de67
# won at step 2607 with 148 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
60 0 0
505 4 0
1141 6 0
1182 7 1
