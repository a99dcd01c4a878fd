# Solution of "Burning Bend": step action slot (action 0-7 skill, 8 nuke)
# source 9edd0125d9d03f94
# won at step 921 with 127 seconds left
42 0 0
142 4 0
316 5 1
368 5 0
542 7 0
