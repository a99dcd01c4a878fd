# Solution of "Ice lid": step action slot (action 0-7 skill, 8 nuke)
# source 60216ce6e399c9cc
# won at step 3248 with 171 seconds left; ends at step 3348 with 165 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
432 4 0
1851 7 0
