# Solution of "Two channels": step action slot (action 0-7 skill, 8 nuke)
# source 2ff9313c935b1828
# won at step 2177 with 114 seconds left; ends at step 2266 with 108 seconds left; narrowest action window 23 steps; trials won 20 and 20 of 20
423 3 1
440 4 0
687 4 0
1098 2 1
