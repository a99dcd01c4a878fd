# Solution of "Hidden Gully": step action slot (action 0-7 skill, 8 nuke)
# source c7099812249dcf58
# won at step 928 with 187 seconds left
84 7 0
289 7 0
424 5 0
474 4 0
