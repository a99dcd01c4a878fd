# Solution of "Bitter Gully": step action slot (action 0-7 skill, 8 nuke)
# source 930138f941cccc20
# won at step 1281 with 106 seconds left
63 2 0
452 5 1
498 5 1
568 6 1
