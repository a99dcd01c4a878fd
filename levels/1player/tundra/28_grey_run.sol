# Solution of "Grey Run": step action slot (action 0-7 skill, 8 nuke)
# source 27cece381729f986
# won at step 1751 with 79 seconds left
43 0 0
212 4 0
373 5 1
549 7 0
784 6 0
1158 2 0
