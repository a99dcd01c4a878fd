# Solution of "Tide pool": step action slot (action 0-7 skill, 8 nuke)
# source 6c8d7d5d5a16bc12
# won at step 2498 with 155 seconds left; ends at step 2535 with 152 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
59 0 0
511 4 0
1061 4 0
1126 7 1
