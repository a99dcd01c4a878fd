# Solution of "Parted ways": step action slot (action 0-7 skill, 8 nuke)
# source af56bc28c72817ee
# won at step 1652 with 84 seconds left; ends at step 1726 with 80 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
274 7 0
297 5 1
534 4 0
604 6 1
