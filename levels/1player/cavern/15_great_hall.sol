# Solution of "Great hall": step action slot (action 0-7 skill, 8 nuke)
# source 592919b1950fd7ee
# won at step 3311 with 167 seconds left; ends at step 3340 with 165 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
108 3 1
303 6 0
910 4 0
1417 7 0
1751 6 0
1798 2 1
