# Solution of "Earthworks": step action slot (action 0-7 skill, 8 nuke)
# source 6b467f2f75e1e0bb
# won at step 1133 with 115 seconds left
189 4 0
431 6 0
