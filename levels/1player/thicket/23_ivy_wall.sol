# Solution of "Ivy wall": step action slot (action 0-7 skill, 8 nuke)
# source dc5f06116f2833fd
# won at step 4148 with 238 seconds left; ends at step 4268 with 231 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
445 0 0
1122 5 0
2469 5 0
2966 7 0
