# Solution of "Wild Chute": step action slot (action 0-7 skill, 8 nuke)
# source 8e14c79a370272a4
# won at step 1469 with 95 seconds left
130 6 0
571 4 0
873 7 0
1010 4 0
