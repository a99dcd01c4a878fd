# Solution of "Wild Den": step action slot (action 0-7 skill, 8 nuke)
# source d3df046994c67c40
# won at step 1370 with 41 seconds left
137 4 0
420 5 0
531 7 0
760 4 0
