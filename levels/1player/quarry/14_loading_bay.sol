# Solution of "Loading bay": step action slot (action 0-7 skill, 8 nuke)
# source 5b4106d956036345
# won at step 2874 with 133 seconds left; ends at step 2911 with 130 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
115 3 1
343 4 0
831 4 0
1356 5 0
1396 2 1
