# Solution of "Last eruption": step action slot (action 0-7 skill, 8 nuke)
# source a8943f2e917272f2
# won at step 3386 with 162 seconds left; ends at step 3414 with 161 seconds left; narrowest action window 2 steps; trials won 19 and 20 of 20
109 3 1
270 6 0
840 7 0
1155 4 0
1215 2 1
2267 2 2
2623 6 0
