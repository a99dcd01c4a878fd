# Solution of "Crooked Chute": step action slot (action 0-7 skill, 8 nuke)
# source 8ad76ee6c8ac2a8d
# won at step 2301 with 106 seconds left
220 5 0
333 2 0
578 5 1
688 6 1
1139 7 1
