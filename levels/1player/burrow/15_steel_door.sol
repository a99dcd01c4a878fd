# Solution of "Steel door": step action slot (action 0-7 skill, 8 nuke)
# source 13e924314a21c1f1
# won at step 2401 with 160 seconds left; ends at step 2537 with 152 seconds left; narrowest action window 44 steps; trials won 20 and 20 of 20
519 7 0
994 5 0
