# Solution of "Twin Cut": step action slot (action 0-7 skill, 8 nuke)
# source c8ab158fc7c5069a
# won at step 1550 with 90 seconds left
45 0 0
200 4 0
346 5 1
493 5 0
710 7 0
916 6 0
