# Solution of "Through the kiln": step action slot (action 0-7 skill, 8 nuke)
# source 369333236a937e24
# won at step 2300 with 106 seconds left; ends at step 2456 with 97 seconds left; narrowest action window 38 steps; trials won 20 and 20 of 20
419 5 0
