# Solution of "Short Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 53140fa416ee7565
# won at step 924 with 67 seconds left
106 7 0
364 7 0
542 4 0
