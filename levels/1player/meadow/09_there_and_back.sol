# Solution of "There and back": step action slot (action 0-7 skill, 8 nuke)
# source 72f42f7b2f4b4ab6
# won at step 2661 with 145 seconds left; ends at step 2817 with 136 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
246 5 0
1765 7 0
