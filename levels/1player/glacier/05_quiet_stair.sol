# Solution of "Quiet Stair": step action slot (action 0-7 skill, 8 nuke)
# source d7fab058084f344c
# won at step 694 with 81 seconds left
49 3 0
157 6 1
979 8 0
