# Solution of "Silent Ridge": step action slot (action 0-7 skill, 8 nuke)
# source bbbb04d085d8388a
# won at step 1024 with 121 seconds left
84 7 0
283 4 0
514 2 0
1276 8 0
