# Solution of "Boardwalk": step action slot (action 0-7 skill, 8 nuke)
# source 39aefd36aaf16100
# won at step 2849 with 134 seconds left; ends at step 2901 with 131 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
121 3 1
354 4 0
729 4 0
1307 4 0
1361 2 1
