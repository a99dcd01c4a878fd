# Solution of "Short Channel": step action slot (action 0-7 skill, 8 nuke)
# source 3d32cdd453838156
# won at step 1283 with 106 seconds left
37 2 0
432 5 1
604 7 1
880 7 1
