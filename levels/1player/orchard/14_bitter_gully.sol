# Solution of "Bitter Gully": step action slot (action 0-7 skill, 8 nuke)
# source 9150f362fac9656e
# won at step 1997 with 124 seconds left
63 2 0
519 7 1
748 2 1
1251 5 2
1338 5 2
