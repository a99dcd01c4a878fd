# Solution of "Polar wind": step action slot (action 0-7 skill, 8 nuke)
# source aab1b285ba6d195b
# won at step 2827 with 135 seconds left; ends at step 2862 with 133 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
87 0 0
432 4 0
954 7 0
1337 4 0
1398 7 1
