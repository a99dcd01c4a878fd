# Solution of "Frozen Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 595a1a8759640c0b
# won at step 1539 with 151 seconds left
56 7 0
241 4 0
446 6 0
856 4 0
1096 4 0
