# Solution of "Sunken Run": step action slot (action 0-7 skill, 8 nuke)
# source 518dc3a3c7499445
# won at step 1297 with 105 seconds left
105 6 0
632 7 0
854 5 0
