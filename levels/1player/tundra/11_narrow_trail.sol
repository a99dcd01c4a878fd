# Solution of "Narrow Trail": step action slot (action 0-7 skill, 8 nuke)
# source 227ebb8bb608d67d
# won at step 1721 with 80 seconds left
175 6 0
644 4 0
891 6 0
1349 5 0
