# Solution of "Tangled Spur": step action slot (action 0-7 skill, 8 nuke)
# source 44fc6c67f89a59f8
# won at step 1160 with 113 seconds left
51 3 0
156 7 1
319 4 1
563 7 1
716 5 1
1441 8 0
