# Solution of "The ledges and the step": step action slot (action 0-7 skill, 8 nuke)
# source f40355b8fe72ad28
# won at step 3068 with 181 seconds left; ends at step 3612 with 149 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
180 7 0
536 7 0
1568 7 0
1914 4 0
2183 4 0
