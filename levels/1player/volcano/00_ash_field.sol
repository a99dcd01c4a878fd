# Solution of "Ash field": step action slot (action 0-7 skill, 8 nuke)
# source c0069d9ce4a1b908
# won at step 2750 with 140 seconds left; ends at step 2782 with 138 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
149 3 1
519 4 0
1144 6 0
1204 2 1
