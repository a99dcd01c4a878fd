# Solution of "Quiet Gully": step action slot (action 0-7 skill, 8 nuke)
# source 0a2f91db74987236
# won at step 469 with 94 seconds left
46 3 0
214 7 1
865 8 0
