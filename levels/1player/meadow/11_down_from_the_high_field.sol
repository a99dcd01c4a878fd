# Solution of "Down from the high field": step action slot (action 0-7 skill, 8 nuke)
# source 49f6dddfca8af22c
# won at step 2864 with 133 seconds left; ends at step 2948 with 128 seconds left; narrowest action window 83 steps; trials won 20 and 20 of 20
318 6 0
1870 7 3
