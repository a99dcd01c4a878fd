# Solution of "Two gates": step action slot (action 0-7 skill, 8 nuke)
# source edccb9f4b00d0436
# won at step 1804 with 135 seconds left; ends at step 2236 with 110 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
304 6 0
690 5 1
