# Solution of "Shifting Terrace": step action slot (action 0-7 skill, 8 nuke)
# source 0e74547192e0ad05
# won at step 711 with 140 seconds left
100 5 0
232 4 0
