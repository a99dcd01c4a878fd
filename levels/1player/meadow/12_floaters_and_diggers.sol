# Solution of "Floaters and diggers": step action slot (action 0-7 skill, 8 nuke)
# source 3b6636ba2a9864bb
# won at step 1642 with 85 seconds left; ends at step 1736 with 79 seconds left; narrowest action window 74 steps; trials won 20 and 20 of 20
98 1 1
119 1 0
175 1 2
178 1 3
209 1 4
255 1 5
305 1 7
327 1 6
1044 7 0
