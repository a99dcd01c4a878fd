# Solution of "Dry stream": step action slot (action 0-7 skill, 8 nuke)
# source 87c2edc0449096f4
# won at step 2962 with 127 seconds left; ends at step 2999 with 125 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
114 3 1
344 4 0
835 4 0
1381 5 0
1423 2 1
