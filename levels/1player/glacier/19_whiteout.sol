# Solution of "Whiteout": step action slot (action 0-7 skill, 8 nuke)
# source fd2c0c25602df627
# won at step 2754 with 140 seconds left; ends at step 2789 with 138 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
121 3 1
391 6 0
437 2 1
1225 2 2
1679 6 0
