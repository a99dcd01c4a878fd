# Solution of "Blue ice": step action slot (action 0-7 skill, 8 nuke)
# source ba385d3b2bebfe96
# won at step 2705 with 142 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
107 3 1
491 4 0
1155 7 0
1184 2 1
