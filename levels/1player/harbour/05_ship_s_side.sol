# Solution of "Ship's side": step action slot (action 0-7 skill, 8 nuke)
# source c9da3a625cd913b6
# won at step 2245 with 110 seconds left; ends at step 2335 with 104 seconds left; narrowest action window 9 steps; trials won 20 and 20 of 20
117 4 0
485 4 0
