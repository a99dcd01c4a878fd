# Solution of "The chimney": step action slot (action 0-7 skill, 8 nuke)
# source 42dbec03dad9146f
# won at step 536 with 210 seconds left; ends at step 2011 with 123 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
198 0 0
230 0 1
262 0 2
294 0 3
1638 8 0
