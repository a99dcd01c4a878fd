# Solution of "The wrong cave": step action slot (action 0-7 skill, 8 nuke)
# source 60e7c71eb71d65e5
# won at step 1434 with 157 seconds left; ends at step 2131 with 116 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
87 7 0
239 3 0
509 5 2
1763 8 0
