# Solution of "Windy Lock": step action slot (action 0-7 skill, 8 nuke)
# source d5d208124ea1980a
# won at step 1068 with 119 seconds left
59 2 0
436 5 1
470 6 1
