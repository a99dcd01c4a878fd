# Solution of "Climb then dig": step action slot (action 0-7 skill, 8 nuke)
# source f976e77c5ad04cea
# won at step 587 with 87 seconds left
72 0 0
110 0 1
148 0 2
186 0 3
224 0 4
252 7 0
262 0 5
300 0 6
338 0 7
