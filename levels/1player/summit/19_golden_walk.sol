# Solution of "Golden Walk": step action slot (action 0-7 skill, 8 nuke)
# source 01543cd3366940d3
# won at step 1820 with 75 seconds left
132 5 0
287 5 0
413 5 0
545 6 0
1021 6 0
