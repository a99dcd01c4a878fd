# Solution of "High Shelf": step action slot (action 0-7 skill, 8 nuke)
# source febc936820b910ff
# won at step 1099 with 177 seconds left
43 0 0
171 4 0
396 5 1
438 7 0
617 5 0
731 7 0
