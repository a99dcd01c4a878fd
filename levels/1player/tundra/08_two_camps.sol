# Solution of "Two camps": step action slot (action 0-7 skill, 8 nuke)
# source 05333d2b2352985f
# won at step 1338 with 103 seconds left; ends at step 1694 with 82 seconds left; narrowest action window 41 steps; trials won 20 and 20 of 20
140 7 0
235 5 1
302 7 0
