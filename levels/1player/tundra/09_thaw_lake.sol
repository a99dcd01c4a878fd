# Solution of "Thaw lake": step action slot (action 0-7 skill, 8 nuke)
# source d352ecade6527fcd
# won at step 2829 with 135 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
119 3 1
349 4 0
719 4 0
1297 6 0
1357 2 1
