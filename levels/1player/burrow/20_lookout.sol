# Solution of "Lookout": step action slot (action 0-7 skill, 8 nuke)
# source 4d9b7a2893166f09
# won at step 497 with 212 seconds left; ends at step 1970 with 126 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
145 0 0
177 0 1
209 0 2
241 0 3
273 0 4
305 0 5
1599 8 0
