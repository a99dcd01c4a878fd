# Solution of "Lava lake": step action slot (action 0-7 skill, 8 nuke)
# source 900ce899d0e9b0be
# won at step 2843 with 134 seconds left; ends at step 2884 with 132 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
159 3 1
381 4 0
745 4 0
1331 6 0
1389 2 1
