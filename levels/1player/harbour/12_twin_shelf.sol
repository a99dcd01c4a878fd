# Solution of "Twin Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 2e4f4858969e6ce4
# won at step 778 with 76 seconds left
37 2 0
395 5 1
