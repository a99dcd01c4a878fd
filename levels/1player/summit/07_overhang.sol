# Solution of "Overhang": step action slot (action 0-7 skill, 8 nuke)
# source 61d89a0229f21c68
# won at step 2860 with 133 seconds left; ends at step 2897 with 131 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
59 0 0
411 4 0
804 4 0
1411 7 0
1423 7 1
