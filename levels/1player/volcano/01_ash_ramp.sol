# Solution of "Ash ramp": step action slot (action 0-7 skill, 8 nuke)
# source 724daba31ef719bf
# won at step 1485 with 154 seconds left; ends at step 2249 with 109 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
507 4 0
