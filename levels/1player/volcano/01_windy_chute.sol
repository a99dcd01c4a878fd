# Solution of "Windy Chute": step action slot (action 0-7 skill, 8 nuke)
# source d90728cd102b13c8
# won at step 1642 with 85 seconds left
44 0 0
170 4 0
396 4 0
537 5 1
661 4 0
860 6 0
