# Solution of "Up to the hayloft": step action slot (action 0-7 skill, 8 nuke)
# source a4edcba6349c33e7
# won at step 726 with 139 seconds left; ends at step 1481 with 94 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
340 4 0
