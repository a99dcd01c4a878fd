# Solution of "Hollow Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 8bf786d3839725c7
# won at step 1378 with 101 seconds left
144 2 0
741 5 1
838 5 1
