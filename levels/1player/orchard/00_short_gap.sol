# Solution of "Short Gap": step action slot (action 0-7 skill, 8 nuke)
# source 745029b7ff4bdfa3
# won at step 1613 with 87 seconds left
54 7 0
261 6 0
639 6 0
1044 2 0
