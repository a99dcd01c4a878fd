# Solution of "Bombers open walls": step action slot (action 0-7 skill, 8 nuke)
# source 9399961dfc6ca9ce
# won at step 1506 with 93 seconds left; ends at step 1601 with 87 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
714 2 0
