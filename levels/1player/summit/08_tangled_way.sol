# Solution of "Tangled Way": step action slot (action 0-7 skill, 8 nuke)
# source a109d805aa3131e4
# won at step 878 with 130 seconds left
50 3 0
137 5 1
192 6 1
669 5 1
1130 8 0
