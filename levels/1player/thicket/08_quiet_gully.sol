# Solution of "Quiet Gully": step action slot (action 0-7 skill, 8 nuke)
# source 2d804f21e429701d
# won at step 432 with 96 seconds left
46 3 0
176 7 1
828 8 0
