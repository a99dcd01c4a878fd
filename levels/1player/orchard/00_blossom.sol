# Solution of "Blossom": step action slot (action 0-7 skill, 8 nuke)
# source 806a37e3ea88c944
# won at step 2599 with 149 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
106 3 1
473 4 0
1116 7 0
1147 2 1
