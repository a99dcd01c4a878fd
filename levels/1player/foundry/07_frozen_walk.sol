# Solution of "Frozen Walk": step action slot (action 0-7 skill, 8 nuke)
# source 9da291dadea0dea3
# won at step 1147 with 54 seconds left
47 3 0
220 6 1
744 7 1
1405 8 0
