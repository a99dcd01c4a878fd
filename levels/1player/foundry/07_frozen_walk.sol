# Solution of "Frozen Walk": step action slot (action 0-7 skill, 8 nuke)
# source 7b6eedd84e493f7e
# won at step 1412 with 99 seconds left
47 3 0
222 6 1
746 7 1
990 5 1
1666 8 0
