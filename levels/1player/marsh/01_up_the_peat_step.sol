# Solution of "Up the peat step": step action slot (action 0-7 skill, 8 nuke)
# source 4f99ee55d723bc81
# won at step 1068 with 179 seconds left; ends at step 1920 with 129 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
454 4 0
