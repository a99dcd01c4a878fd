# Solution of "Burning Bend": step action slot (action 0-7 skill, 8 nuke)
# source 4cb8c52ba9050aaf
# won at step 1506 with 93 seconds left
72 0 0
184 4 0
350 5 1
475 5 0
553 6 0
994 5 0
