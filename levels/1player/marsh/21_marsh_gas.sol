# Solution of "Marsh gas": step action slot (action 0-7 skill, 8 nuke)
# source 347dc487cba328eb
# won at step 2968 with 127 seconds left; ends at step 3003 with 125 seconds left; narrowest action window 16 steps; trials won 20 and 20 of 20
88 0 0
427 4 0
921 4 0
1457 7 0
1515 7 1
