# Solution of "Sump bridge": step action slot (action 0-7 skill, 8 nuke)
# source 27f94bba7442c6ed
# won at step 2874 with 133 seconds left; ends at step 2963 with 127 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
137 3 1
345 7 0
726 4 0
1175 5 0
1268 2 1
