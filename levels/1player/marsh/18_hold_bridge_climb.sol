# Solution of "Hold, bridge, build": step action slot (action 0-7 skill, 8 nuke)
# source 23797ee4392cb74a
# won at step 2375 with 162 seconds left; ends at step 2528 with 153 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
471 3 1
541 4 0
771 2 1
841 4 0
