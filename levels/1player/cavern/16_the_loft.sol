# Solution of "The loft": step action slot (action 0-7 skill, 8 nuke)
# source dc0393c34e392576
# won at step 3349 with 285 seconds left; ends at step 4761 with 202 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
323 7 1
1076 4 0
1319 4 0
1553 5 0
