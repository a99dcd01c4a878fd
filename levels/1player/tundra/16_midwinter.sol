# Solution of "Midwinter": step action slot (action 0-7 skill, 8 nuke)
# source 8f9e6c4416d4f0cf
# won at step 1479 with 215 seconds left; ends at step 2398 with 161 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
119 3 1
120 7 0
272 7 0
296 7 3
483 5 0
528 5 3
2030 8 0
