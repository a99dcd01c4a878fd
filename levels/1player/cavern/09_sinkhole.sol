# Solution of "Sinkhole": step action slot (action 0-7 skill, 8 nuke)
# source 3c7ee0a37e9f5cfe
# won at step 3244 with 171 seconds left; ends at step 3269 with 169 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
106 3 1
364 7 0
656 4 0
1096 6 0
1154 2 1
2409 2 2
