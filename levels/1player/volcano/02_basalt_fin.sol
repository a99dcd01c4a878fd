# Solution of "Basalt fin": step action slot (action 0-7 skill, 8 nuke)
# source 220b811f7e074f84
# won at step 1066 with 179 seconds left; ends at step 1414 with 158 seconds left; narrowest action window 42 steps; trials won 20 and 20 of 20
327 5 0
