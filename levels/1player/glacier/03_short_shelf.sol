# Solution of "Short Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 3eb8b8cf217df8ae
# won at step 670 with 142 seconds left
106 7 0
343 7 0
