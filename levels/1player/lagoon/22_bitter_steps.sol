# Solution of "Bitter Steps": step action slot (action 0-7 skill, 8 nuke)
# source 8cf73eb1422e82b2
# won at step 1366 with 101 seconds left
73 0 0
264 4 0
492 5 1
507 6 0
924 4 0
