# Solution of "Under the garden wall": step action slot (action 0-7 skill, 8 nuke)
# source 417b9c568916c72b
# won at step 3396 with 222 seconds left; ends at step 3593 with 210 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
196 6 0
1511 4 2
2411 5 4
