# Solution of "Bitter Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 1ebbf9b8bf6b7fb1
# won at step 1724 with 80 seconds left
42 0 0
192 4 0
475 4 0
789 4 0
963 5 1
1091 2 0
