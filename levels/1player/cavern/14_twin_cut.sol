# Solution of "Twin Cut": step action slot (action 0-7 skill, 8 nuke)
# source 12a949a51e6a61f9
# won at step 1503 with 93 seconds left
45 0 0
200 4 0
336 5 1
493 5 0
710 7 0
916 6 0
1274 5 0
