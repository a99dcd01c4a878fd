# Solution of "Rime": step action slot (action 0-7 skill, 8 nuke)
# source 338a72dd9139fd4a
# won at step 2426 with 99 seconds left; narrowest action window 8 steps; trials won 20 and 20 of 20
409 7 0
783 6 0
1474 4 0
