# Solution of "Burrow's end": step action slot (action 0-7 skill, 8 nuke)
# source 26e3248309af57fb
# won at step 1294 with 165 seconds left
44 0 0
150 4 0
359 5 1
404 5 0
494 6 0
