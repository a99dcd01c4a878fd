# Solution of "Grey Basin": step action slot (action 0-7 skill, 8 nuke)
# source c92368a093ea8b60
# won at step 640 with 84 seconds left
75 0 0
182 4 0
367 5 1
427 5 0
