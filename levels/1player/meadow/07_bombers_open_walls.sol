# Solution of "Bombers open walls": step action slot (action 0-7 skill, 8 nuke)
# source 14b3d87919566524
# won at step 1510 with 93 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
718 2 0
