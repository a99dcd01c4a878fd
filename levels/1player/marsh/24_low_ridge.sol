# Solution of "Low Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 1328ddac9a441693
# won at step 1254 with 108 seconds left
49 3 0
156 7 1
420 7 1
639 4 1
1512 8 0
