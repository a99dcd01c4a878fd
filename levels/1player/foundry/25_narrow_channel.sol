# Solution of "Narrow Channel": step action slot (action 0-7 skill, 8 nuke)
# source c29ff921104d0704
# won at step 907 with 128 seconds left
48 3 0
132 6 1
617 5 1
668 5 1
1159 8 0
