# Solution of "Ice shelf": step action slot (action 0-7 skill, 8 nuke)
# source c61c5c36fdce31a0
# won at step 2898 with 131 seconds left; ends at step 2938 with 129 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
153 3 1
543 6 0
1300 4 0
1362 2 1
