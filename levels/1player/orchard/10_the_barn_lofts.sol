# Solution of "The barn lofts": step action slot (action 0-7 skill, 8 nuke)
# source 4d7ee06664e63f90
# won at step 4397 with 283 seconds left; ends at step 5032 with 246 seconds left; narrowest action window 12 steps; trials won 20 and 20 of 20
85 7 0
633 7 0
1527 7 0
2577 5 0
2822 4 2
4781 8 0
