# Solution of "Steep Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source 7a63d538eb58e7f8
# won at step 667 with 82 seconds left
73 0 0
206 4 0
454 5 1
