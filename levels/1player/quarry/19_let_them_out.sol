# Solution of "Let them out": step action slot (action 0-7 skill, 8 nuke)
# source 0ec735a6d96b16f1
# won at step 2484 with 155 seconds left; ends at step 2604 with 148 seconds left; narrowest action window 8 steps; trials won 20 and 20 of 20
74 0 0
545 5 0
1568 5 0
