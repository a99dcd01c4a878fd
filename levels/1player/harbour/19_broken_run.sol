# Solution of "Broken Run": step action slot (action 0-7 skill, 8 nuke)
# source 84900c0ce537fbed
# won at step 808 with 134 seconds left
45 0 0
204 4 0
442 6 0
485 5 1
