# Solution of "Three floors down": step action slot (action 0-7 skill, 8 nuke)
# source 81f93b3ebaba1b83
# won at step 1364 with 221 seconds left; ends at step 2834 with 135 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
220 7 0
503 7 0
2466 8 0
