# Solution of "Warren": step action slot (action 0-7 skill, 8 nuke)
# source 0aed0be7d78d65b3
# won at step 1851 with 133 seconds left; ends at step 1915 with 129 seconds left; narrowest action window 42 steps; trials won 20 and 20 of 20
371 7 0
772 5 0
1087 7 0
