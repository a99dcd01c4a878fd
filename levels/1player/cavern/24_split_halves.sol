# Solution of "Split halves": step action slot (action 0-7 skill, 8 nuke)
# source 56ab7eaf2c2ae6b5
# won at step 2103 with 118 seconds left; ends at step 2288 with 107 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
255 4 1
482 7 0
504 4 1
1180 5 0
