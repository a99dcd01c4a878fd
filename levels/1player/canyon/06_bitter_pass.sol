# Solution of "Bitter Pass": step action slot (action 0-7 skill, 8 nuke)
# source 75c3e38149771b4f
# won at step 1115 with 116 seconds left
41 0 0
162 4 0
381 5 1
446 6 0
