# Solution of "Woodcutter's path": step action slot (action 0-7 skill, 8 nuke)
# source e3b8996df910f01a
# won at step 2515 with 154 seconds left; ends at step 3095 with 120 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
45 3 0
489 6 1
1342 7 1
2727 8 0
