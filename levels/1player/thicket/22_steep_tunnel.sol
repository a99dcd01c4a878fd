# Solution of "Steep Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source ff111e372bb4b551
# won at step 544 with 150 seconds left
73 0 0
191 4 0
311 5 1
