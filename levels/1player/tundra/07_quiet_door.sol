# Solution of "Quiet Door": step action slot (action 0-7 skill, 8 nuke)
# source 9d312f9d01492263
# won at step 2000 with 64 seconds left
110 7 0
337 6 0
691 7 0
933 4 0
1212 4 0
