# Solution of "Hummock": step action slot (action 0-7 skill, 8 nuke)
# source 4863b69fae1f7b58
# won at step 3780 with 199 seconds left; ends at step 3809 with 198 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
144 3 2
451 6 0
963 4 0
1323 7 0
1364 2 2
1485 7 1
2449 2 4
2772 7 0
