# Solution of "Twin Pass": step action slot (action 0-7 skill, 8 nuke)
# source 49f89f7d613ed372
# won at step 1580 with 89 seconds left
69 2 0
377 7 1
548 6 1
1052 4 1
1277 5 1
