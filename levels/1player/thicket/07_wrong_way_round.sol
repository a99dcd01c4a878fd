# Solution of "Wrong way round": step action slot (action 0-7 skill, 8 nuke)
# source 1b33c300c83933a9
# won at step 2287 with 107 seconds left; ends at step 2387 with 101 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
457 6 0
1003 6 0
