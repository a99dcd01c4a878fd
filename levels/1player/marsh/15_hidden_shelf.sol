# Solution of "Hidden Shelf": step action slot (action 0-7 skill, 8 nuke)
# source bea0414e53963e9a
# won at step 701 with 140 seconds left
48 3 0
189 7 1
370 7 1
997 8 0
