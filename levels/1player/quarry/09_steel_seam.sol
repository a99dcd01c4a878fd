# Solution of "Steel seam": step action slot (action 0-7 skill, 8 nuke)
# source 16bc51c920c5f186
# won at step 1892 with 130 seconds left; ends at step 1980 with 125 seconds left; narrowest action window 49 steps; trials won 20 and 20 of 20
403 7 0
793 7 0
1098 7 0
