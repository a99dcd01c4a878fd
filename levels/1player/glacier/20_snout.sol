# Solution of "Snout": step action slot (action 0-7 skill, 8 nuke)
# source 56db550b2cda60ea
# won at step 2615 with 148 seconds left; ends at step 2659 with 145 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
384 4 0
916 7 0
1320 5 0
