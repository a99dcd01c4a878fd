# Solution of "Bivouac": step action slot (action 0-7 skill, 8 nuke)
# source 306ad8f490c77fdd
# won at step 3218 with 172 seconds left; ends at step 3247 with 171 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
120 3 1
401 6 0
1080 4 0
1583 4 0
1645 2 1
