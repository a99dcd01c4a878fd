# Solution of "Quiet Drop": step action slot (action 0-7 skill, 8 nuke)
# source 865f5830962381c5
# won at step 1899 with 130 seconds left
49 3 0
176 6 1
572 2 1
1102 2 2
2199 8 0
