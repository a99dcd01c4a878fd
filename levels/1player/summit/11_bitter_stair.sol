# Solution of "Bitter Stair": step action slot (action 0-7 skill, 8 nuke)
# source 917bd4cc59e6b760
# won at step 2181 with 113 seconds left
37 2 0
466 6 1
812 7 1
1002 2 1
1218 2 2
