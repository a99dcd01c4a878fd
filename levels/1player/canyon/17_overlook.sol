# Solution of "Overlook": step action slot (action 0-7 skill, 8 nuke)
# source eaaacc58345f6740
# won at step 2849 with 134 seconds left; ends at step 2878 with 132 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
119 3 1
368 4 0
827 4 0
1331 6 0
1391 2 1
