# Solution of "Sastrugi": step action slot (action 0-7 skill, 8 nuke)
# source baf5fef2b903b8d3
# won at step 2593 with 149 seconds left; ends at step 2630 with 147 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
118 3 1
455 4 0
1072 4 0
1126 2 1
