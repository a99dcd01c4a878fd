# Solution of "Steep Gully": step action slot (action 0-7 skill, 8 nuke)
# source e8175623166b2441
# won at step 1057 with 59 seconds left
49 7 0
277 4 0
593 7 0
