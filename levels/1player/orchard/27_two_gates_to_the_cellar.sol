# Solution of "Two gates to the cellar": step action slot (action 0-7 skill, 8 nuke)
# source 31fc966f1e67666a
# won at step 2862 with 133 seconds left; ends at step 2887 with 132 seconds left; narrowest action window 82 steps; trials won 20 and 20 of 20
35 1 0
121 1 2
207 1 4
329 1 6
680 7 1
1475 7 1
