# Solution of "Forge": step action slot (action 0-7 skill, 8 nuke)
# source a8cfa5868894b800
# won at step 2662 with 145 seconds left; ends at step 2805 with 137 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
119 3 1
268 4 0
333 2 1
665 4 0
1179 2 2
1576 5 0
