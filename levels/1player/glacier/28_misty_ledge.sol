# Solution of "Misty Ledge": step action slot (action 0-7 skill, 8 nuke)
# source de873e75a1c80282
# won at step 798 with 75 seconds left
46 0 0
174 4 0
379 5 1
501 7 0
