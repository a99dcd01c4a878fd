# Solution of "Twin Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 2e867d1157490d79
# won at step 905 with 68 seconds left
37 2 0
395 5 1
503 5 1
