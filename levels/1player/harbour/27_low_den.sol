# Solution of "Low Den": step action slot (action 0-7 skill, 8 nuke)
# source a910b6355e86a979
# won at step 853 with 131 seconds left
48 3 0
208 7 1
370 6 1
1190 8 0
