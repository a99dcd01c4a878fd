# Solution of "Three floors down": step action slot (action 0-7 skill, 8 nuke)
# source 473885f41e65a84c
# won at step 1752 with 199 seconds left; ends at step 2730 with 141 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
239 7 0
598 7 0
956 7 0
