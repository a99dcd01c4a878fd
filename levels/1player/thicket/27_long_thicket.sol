# Solution of "Long thicket": step action slot (action 0-7 skill, 8 nuke)
# source 99090b939bc25bd3
# won at step 2803 with 137 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
60 0 0
401 4 0
937 7 0
1330 5 0
1380 7 1
