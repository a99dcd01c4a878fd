# Solution of "Tangled Gate": step action slot (action 0-7 skill, 8 nuke)
# source 6235df4587220ebd
# won at step 868 with 71 seconds left
88 7 0
285 6 0
675 5 0
