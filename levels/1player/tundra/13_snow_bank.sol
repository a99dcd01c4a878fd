# Solution of "Snow bank": step action slot (action 0-7 skill, 8 nuke)
# source 8c8512dbbb5e6a02
# won at step 1255 with 228 seconds left; ends at step 2471 with 156 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
119 3 1
199 5 0
296 7 3
569 5 0
578 5 3
2103 8 0
