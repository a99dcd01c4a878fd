# Solution of "Blast and build": step action slot (action 0-7 skill, 8 nuke)
# source 60d8a256141c4f12
# won at step 1071 with 119 seconds left
61 2 0
485 4 1
