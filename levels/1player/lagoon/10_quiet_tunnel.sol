# Solution of "Quiet Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source 79eca2be5ac48304
# won at step 1135 with 175 seconds left
48 7 0
241 5 0
348 7 0
507 6 0
