# Solution of "Twin Pass": step action slot (action 0-7 skill, 8 nuke)
# source 81f673dc1c576803
# won at step 1387 with 40 seconds left
69 2 0
363 7 1
534 6 1
1038 4 1
