# Solution of "Crow's nest": step action slot (action 0-7 skill, 8 nuke)
# source ada60e04ca2d2d22
# won at step 1777 with 137 seconds left; ends at step 1965 with 126 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
109 4 0
501 4 1
1049 4 2
