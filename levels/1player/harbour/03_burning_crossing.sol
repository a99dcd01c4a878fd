# Solution of "Burning Crossing": step action slot (action 0-7 skill, 8 nuke)
# source 76e893f9402f1222
# won at step 1693 with 142 seconds left
58 2 0
304 2 1
1058 7 2
