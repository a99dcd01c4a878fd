# Solution of "Grey Hollow": step action slot (action 0-7 skill, 8 nuke)
# source c5a2832a2944af87
# won at step 1777 with 137 seconds left
37 2 0
462 4 1
751 6 1
1153 6 1
