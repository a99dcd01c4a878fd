# Solution of "Misty Run": step action slot (action 0-7 skill, 8 nuke)
# source 976191e0039fd57d
# won at step 1880 with 71 seconds left
45 0 0
240 4 0
477 4 0
735 4 0
1029 5 1
1044 7 0
1253 7 0
