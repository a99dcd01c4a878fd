# Solution of "Molten core": step action slot (action 0-7 skill, 8 nuke)
# source 93581b806e9d2eaf
# won at step 3053 with 122 seconds left; ends at step 3081 with 120 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
59 0 0
342 4 0
793 7 0
992 4 0
1495 4 0
1556 7 1
