# Solution of "Frost heave": step action slot (action 0-7 skill, 8 nuke)
# source 0ad1a645f85f0ae5
# won at step 2847 with 134 seconds left; ends at step 2876 with 132 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
122 3 1
355 4 0
813 4 0
1353 7 0
1386 2 1
