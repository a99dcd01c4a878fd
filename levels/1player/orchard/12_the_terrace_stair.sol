# Solution of "The terrace stair": step action slot (action 0-7 skill, 8 nuke)
# source 9934399103de8803
# won at step 1704 with 141 seconds left; ends at step 2093 with 118 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
164 4 0
320 4 2
476 4 4
632 4 6
747 5 8
