# Solution of "Twin Pass": step action slot (action 0-7 skill, 8 nuke)
# source 33a4c246a0e6f8ea
# won at step 1195 with 111 seconds left
69 2 0
324 5 1
391 5 1
420 6 1
