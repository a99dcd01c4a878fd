# Solution of "Back beneath": step action slot (action 0-7 skill, 8 nuke)
# source fa3461317e8a99d5
# won at step 4393 with 223 seconds left; ends at step 4521 with 216 seconds left; narrowest action window 41 steps; trials won 20 and 20 of 20
2140 5 0
