# Solution of "Last eruption": step action slot (action 0-7 skill, 8 nuke)
# source c2725a8aa42cdd8e
# won at step 3383 with 163 seconds left; ends at step 3411 with 161 seconds left; narrowest action window 10 steps; trials won 19 and 20 of 20
106 3 1
267 6 0
837 7 0
1152 4 0
1212 2 1
2264 2 2
2620 6 0
