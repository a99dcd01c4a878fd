# Solution of "Slag heap": step action slot (action 0-7 skill, 8 nuke)
# source 4f901c23d2034ab5
# won at step 2650 with 146 seconds left; ends at step 2687 with 144 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
60 0 0
519 4 0
1140 4 0
1195 7 1
