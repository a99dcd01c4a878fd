# Solution of "Twin tongues": step action slot (action 0-7 skill, 8 nuke)
# source d20de66d1dddc2ca
# won at step 1834 with 134 seconds left; ends at step 1971 with 126 seconds left; narrowest action window 24 steps; trials won 20 and 20 of 20
138 7 0
317 5 0
380 6 1
727 4 0
1431 4 1
