# Solution of "Restless Stair": step action slot (action 0-7 skill, 8 nuke)
# source bda71a1f9811a26d
# won at step 1394 with 40 seconds left
49 3 0
173 5 1
232 5 1
318 5 1
401 6 1
791 6 1
1654 8 0
