# Solution of "Lava tube": step action slot (action 0-7 skill, 8 nuke)
# source 1229a71c68763605
# won at step 3352 with 164 seconds left; ends at step 3377 with 163 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
117 3 1
222 4 0
287 2 1
622 7 0
897 6 0
1866 2 2
2205 5 0
