# Solution of "Sunken Run": step action slot (action 0-7 skill, 8 nuke)
# source 403dc392489ccb08
# won at step 2028 with 122 seconds left
105 6 0
632 7 0
854 5 0
1038 2 0
