# Solution of "Marathon": step action slot (action 0-7 skill, 8 nuke)
# source dcbf59c34a9087c9
# won at step 2510 with 94 seconds left
201 5 0
476 7 0
743 4 0
1075 6 0
1547 5 0
1791 7 0
