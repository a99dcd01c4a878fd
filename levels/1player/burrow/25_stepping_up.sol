# Solution of "Stepping up": step action slot (action 0-7 skill, 8 nuke)
# source 1115fe0da0ae7a1f
# won at step 1564 with 150 seconds left
183 4 0
474 4 0
726 4 0
