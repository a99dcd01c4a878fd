# Solution of "Windy Gate": step action slot (action 0-7 skill, 8 nuke)
# source 6e52551491f7c1a8
# won at step 716 with 79 seconds left
75 0 0
270 4 0
428 5 1
