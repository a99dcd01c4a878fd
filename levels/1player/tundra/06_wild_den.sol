# Solution of "Wild Den": step action slot (action 0-7 skill, 8 nuke)
# source d9dbcea90f73bd59
# won at step 1040 with 120 seconds left
94 5 0
269 7 0
478 7 0
