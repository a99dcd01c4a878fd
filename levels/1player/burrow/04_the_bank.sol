# Solution of "The bank": step action slot (action 0-7 skill, 8 nuke)
# source d78789cecdca1123
# won at step 2125 with 117 seconds left; ends at step 2189 with 113 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
301 6 0
