# Solution of "Lonely Gully": step action slot (action 0-7 skill, 8 nuke)
# source c7c85dcedcfc0782
# won at step 1196 with 111 seconds left
148 7 0
302 4 0
503 6 0
889 5 0
