# Solution of "Hollow Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 0b3a00162b3269f5
# won at step 1765 with 78 seconds left
174 2 0
406 5 1
475 5 1
589 6 1
