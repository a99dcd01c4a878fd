# Solution of "Quiet Gully": step action slot (action 0-7 skill, 8 nuke)
# source c970ca93c9ccf433
# won at step 606 with 86 seconds left
46 3 0
209 7 1
394 5 1
951 8 0
