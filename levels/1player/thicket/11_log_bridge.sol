# Solution of "Log bridge": step action slot (action 0-7 skill, 8 nuke)
# source 508ded5aa02d8e15
# won at step 1338 with 103 seconds left; ends at step 1427 with 98 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
251 3 1
310 4 0
553 2 1
