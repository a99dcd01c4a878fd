# Solution of "Flowstone tower": step action slot (action 0-7 skill, 8 nuke)
# source 9c6f350c8fc8e802
# won at step 2352 with 283 seconds left; ends at step 3827 with 196 seconds left; narrowest action window 32 steps; trials won 20 and 20 of 20
329 5 0
932 0 0
1728 0 1
1784 0 2
1840 0 3
3454 8 0
