# Solution of "Volcano's end": step action slot (action 0-7 skill, 8 nuke)
# source 2d3ab2c460c16033
# won at step 3368 with 163 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
59 0 0
369 4 0
818 6 0
1272 4 0
1807 7 0
1849 7 1
