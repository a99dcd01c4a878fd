# Solution of "Hidden Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 278f9f01fab87d69
# won at step 936 with 67 seconds left
48 3 0
186 4 1
436 4 1
1242 8 0
