# Solution of "Canyon's end": step action slot (action 0-7 skill, 8 nuke)
# source 27dafaf3569edd12
# won at step 2986 with 126 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
122 3 1
373 4 0
873 4 0
1378 4 0
1441 2 1
