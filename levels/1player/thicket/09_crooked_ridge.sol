# Solution of "Crooked Ridge": step action slot (action 0-7 skill, 8 nuke)
# source ee8f12433c576c90
# won at step 620 with 145 seconds left
41 0 0
162 4 0
382 5 0
407 5 1
