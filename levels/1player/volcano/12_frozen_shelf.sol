# Solution of "Frozen Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 527a1ba0609099a0
# won at step 3284 with 108 seconds left
56 7 0
277 2 0
637 2 1
1645 6 2
2173 7 2
