# Solution of "Grey Chute": step action slot (action 0-7 skill, 8 nuke)
# source 50f720a434d87b7f
# won at step 2129 with 116 seconds left
83 7 0
302 5 0
372 2 0
905 4 1
1138 2 1
