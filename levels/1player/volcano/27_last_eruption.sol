# Solution of "Last eruption": step action slot (action 0-7 skill, 8 nuke)
# source f517f5bbf57a55bf
# won at step 3386 with 162 seconds left; ends at step 3414 with 161 seconds left; narrowest action window 10 steps; trials won 19 and 20 of 20
109 3 1
270 6 0
840 7 0
1155 4 0
1215 2 1
2267 2 2
2623 6 0
