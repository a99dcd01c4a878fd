# Solution of "Bare rock": step action slot (action 0-7 skill, 8 nuke)
# source d89ee0edafbf5236
# won at step 3027 with 124 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
60 0 0
389 4 0
872 6 0
1578 7 0
1610 7 1
