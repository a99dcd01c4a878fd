# Solution of "Restless Gully": step action slot (action 0-7 skill, 8 nuke)
# source 08eccad661ffefee
# won at step 1390 with 100 seconds left
49 3 0
180 5 1
270 5 1
376 5 1
424 6 1
1642 8 0
