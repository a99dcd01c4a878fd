# Solution of "White-out": step action slot (action 0-7 skill, 8 nuke)
# source eb05c791458f8496
# won at step 1590 with 208 seconds left; ends at step 2505 with 154 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
119 3 1
120 7 0
267 7 0
296 7 3
468 5 0
605 5 3
2137 8 0
