# Solution of "Fumarole": step action slot (action 0-7 skill, 8 nuke)
# source 904278770e2af198
# won at step 3504 with 155 seconds left; ends at step 3529 with 154 seconds left; narrowest action window 36 steps; trials won 19 and 20 of 20
109 3 1
335 7 0
673 6 0
738 2 1
1758 2 2
2159 6 0
