# Solution of "Up to the control cabin": step action slot (action 0-7 skill, 8 nuke)
# source dce67a2042958d36
# won at step 3897 with 192 seconds left; ends at step 4024 with 185 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
336 4 0
1844 4 1
