# Solution of "Quiet Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 72a3bdef7afdc505
# won at step 1007 with 122 seconds left
72 0 0
204 4 0
451 4 0
632 5 1
713 5 0
