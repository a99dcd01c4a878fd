# Solution of "Scoria": step action slot (action 0-7 skill, 8 nuke)
# source 4244cb4488225e07
# won at step 2933 with 129 seconds left; ends at step 2965 with 127 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
149 3 2
564 7 0
833 4 0
901 2 2
971 7 1
1234 6 0
2246 2 4
