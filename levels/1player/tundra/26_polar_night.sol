# Solution of "Polar night": step action slot (action 0-7 skill, 8 nuke)
# source 937b85b343b86a40
# won at step 1387 with 160 seconds left; ends at step 1882 with 131 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
208 5 0
311 7 1
462 7 1
577 5 0
607 5 1
938 5 1
