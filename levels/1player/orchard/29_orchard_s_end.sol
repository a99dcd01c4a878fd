# Solution of "Orchard's end": step action slot (action 0-7 skill, 8 nuke)
# source 9429c449515dcf3d
# won at step 3132 with 177 seconds left; ends at step 3167 with 175 seconds left; narrowest action window 14 steps; trials won 19 and 20 of 20
87 0 0
366 4 0
817 7 0
1178 4 0
1596 6 0
1656 7 1
