# Solution of "Steep Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 8454832a2c4fda80
# won at step 1672 with 83 seconds left
59 2 0
491 7 1
648 6 1
1090 5 1
1173 4 1
