# Solution of "Underground river": step action slot (action 0-7 skill, 8 nuke)
# source 944fec2e8536675c
# won at step 2549 with 152 seconds left; ends at step 2595 with 149 seconds left; narrowest action window 18 steps; trials won 20 and 19 of 20
60 0 0
492 4 0
1101 5 0
1142 7 1
