# Solution of "High Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 34110298fa634ba1
# won at step 1961 with 66 seconds left
43 0 0
202 4 0
441 4 0
668 5 1
709 6 0
1149 6 0
1558 5 0
