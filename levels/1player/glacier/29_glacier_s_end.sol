# Solution of "Glacier's end": step action slot (action 0-7 skill, 8 nuke)
# source efc0a7f532d0e484
# won at step 2936 with 129 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
59 0 0
402 4 0
885 4 0
1434 7 0
1485 7 1
