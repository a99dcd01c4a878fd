# Solution of "Canyon floor": step action slot (action 0-7 skill, 8 nuke)
# source 8b00b231e50afa8f
# won at step 2530 with 153 seconds left; ends at step 2565 with 151 seconds left; narrowest action window 10 steps; trials won 20 and 20 of 20
148 3 1
581 7 0
1008 4 0
1082 2 1
