# Solution of "Steel seam": step action slot (action 0-7 skill, 8 nuke)
# source 41f702f06d0184b2
# won at step 1895 with 130 seconds left; ends at step 1983 with 125 seconds left; narrowest action window 49 steps; trials won 20 and 20 of 20
406 7 0
796 7 0
1101 7 0
