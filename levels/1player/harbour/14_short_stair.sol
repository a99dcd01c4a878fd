# Solution of "Short Stair": step action slot (action 0-7 skill, 8 nuke)
# source 323543dceff4cc2d
# won at step 1090 with 117 seconds left
45 0 0
181 4 0
323 5 1
459 4 0
