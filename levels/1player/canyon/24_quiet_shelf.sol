# Solution of "Quiet Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 86fc18e56a917798
# won at step 1223 with 110 seconds left
72 0 0
252 4 0
524 4 0
754 5 1
806 5 0
