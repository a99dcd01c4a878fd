# Solution of "High Gap": step action slot (action 0-7 skill, 8 nuke)
# source a2d44c19f2d1be83
# won at step 1471 with 35 seconds left
45 0 0
176 4 0
380 5 1
434 5 0
565 6 0
992 6 0
