# Solution of "Old stump": step action slot (action 0-7 skill, 8 nuke)
# source a5a1bc0540896ed5
# won at step 2788 with 138 seconds left; ends at step 2823 with 136 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
60 0 0
397 4 0
905 7 0
1277 4 0
1363 7 1
