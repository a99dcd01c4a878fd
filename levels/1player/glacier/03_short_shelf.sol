# Solution of "Short Shelf": step action slot (action 0-7 skill, 8 nuke)
# source fc25614d504ec467
# won at step 682 with 81 seconds left
106 7 0
364 7 0
