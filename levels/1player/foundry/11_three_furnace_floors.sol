# Solution of "Three furnace floors": step action slot (action 0-7 skill, 8 nuke)
# source c8919470081d72a2
# won at step 5421 with 283 seconds left; ends at step 5569 with 274 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
619 5 0
2792 5 0
3148 7 0
