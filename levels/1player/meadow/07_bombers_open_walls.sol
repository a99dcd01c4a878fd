# Solution of "Bombers open walls": step action slot (action 0-7 skill, 8 nuke)
# source a14d59f0d7fb90e3
# won at step 1510 with 93 seconds left; ends at step 1605 with 87 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
718 2 0
