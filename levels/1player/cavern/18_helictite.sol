# Solution of "Helictite": step action slot (action 0-7 skill, 8 nuke)
# source d3e876d9bc90b23b
# won at step 3092 with 180 seconds left; ends at step 3126 with 178 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
104 3 1
373 6 0
1029 4 0
1559 7 0
1590 2 1
