# Solution of "Lonely Stair": step action slot (action 0-7 skill, 8 nuke)
# source 54de2ea4410bade7
# won at step 722 with 139 seconds left
37 2 0
471 7 1
