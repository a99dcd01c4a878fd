# Solution of "Bog path": step action slot (action 0-7 skill, 8 nuke)
# source 0b0ebd17752e64a0
# won at step 2359 with 103 seconds left; ends at step 2394 with 101 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
119 3 1
359 4 0
743 4 0
808 2 1
1350 5 0
