# Solution of "Ice shelf": step action slot (action 0-7 skill, 8 nuke)
# source b2ea40a584235f6d
# won at step 2899 with 131 seconds left; ends at step 2939 with 129 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
154 3 1
544 6 0
1301 4 0
1363 2 1
