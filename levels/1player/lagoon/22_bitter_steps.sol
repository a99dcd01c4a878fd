# Solution of "Bitter Steps": step action slot (action 0-7 skill, 8 nuke)
# source 378c076473dc4832
# won at step 1812 with 75 seconds left
43 0 0
238 4 0
462 5 1
481 6 0
854 4 0
1148 4 0
