# Solution of "Bitter Pass": step action slot (action 0-7 skill, 8 nuke)
# source 727716e14925c447
# won at step 1006 with 122 seconds left
41 0 0
156 4 0
381 5 1
382 6 0
