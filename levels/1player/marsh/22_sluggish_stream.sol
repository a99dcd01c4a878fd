# Solution of "Sluggish stream": step action slot (action 0-7 skill, 8 nuke)
# source 3dbb49c6aafc8f0a
# won at step 3245 with 171 seconds left; ends at step 3279 with 169 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
109 3 1
310 6 0
869 4 0
1229 4 0
1682 6 0
1733 2 1
