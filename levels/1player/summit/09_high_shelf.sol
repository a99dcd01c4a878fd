# Solution of "High Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 6babe6c4836908ba
# won at step 1618 with 86 seconds left
43 0 0
202 4 0
397 5 1
440 6 0
916 6 0
1378 5 0
