# Solution of "Ice caves": step action slot (action 0-7 skill, 8 nuke)
# source 202a45009a9a95f3
# won at step 2396 with 221 seconds left; ends at step 3036 with 183 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
305 3 0
866 5 1
1196 7 1
2668 8 0
