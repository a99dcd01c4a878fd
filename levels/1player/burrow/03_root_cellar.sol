# Solution of "Root cellar": step action slot (action 0-7 skill, 8 nuke)
# source a13fd99504e10bdb
# won at step 820 with 73 seconds left
175 4 0
392 5 0
