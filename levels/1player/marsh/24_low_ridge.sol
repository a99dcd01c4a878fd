# Solution of "Low Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 358ed731dc68508f
# won at step 1358 with 102 seconds left
49 3 0
160 7 1
424 7 1
643 4 1
934 5 1
1849 8 0
