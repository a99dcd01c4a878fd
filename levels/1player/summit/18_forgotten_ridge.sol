# Solution of "Forgotten Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 2ed545af2369546c
# won at step 1655 with 84 seconds left
42 0 0
185 4 0
455 4 0
647 5 1
694 6 0
