# Solution of "Crate stack": step action slot (action 0-7 skill, 8 nuke)
# source a707fbc0fe44a396
# won at step 1141 with 54 seconds left; ends at step 1226 with 49 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
88 7 0
333 5 0
