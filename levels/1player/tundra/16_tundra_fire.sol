# Solution of "Tundra fire": step action slot (action 0-7 skill, 8 nuke)
# source e1fa63a090d39afb
# won at step 2723 with 141 seconds left; ends at step 2752 with 140 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
122 3 1
355 4 0
857 4 0
1179 4 0
1240 2 1
