# Solution of "Frozen Stair": step action slot (action 0-7 skill, 8 nuke)
# source 2c0bf08da450fca9
# won at step 1322 with 104 seconds left
75 0 0
241 4 0
465 4 0
756 5 1
763 7 0
907 5 0
