# Solution of "Slot canyon": step action slot (action 0-7 skill, 8 nuke)
# source a1004a00ff91d67f
# won at step 2585 with 150 seconds left; ends at step 2665 with 145 seconds left; narrowest action window 25 steps; trials won 20 and 20 of 20
357 6 0
1072 7 0
1468 5 0
