# Solution of "Sunken Way": step action slot (action 0-7 skill, 8 nuke)
# source c433763627cad8d0
# won at step 1010 with 122 seconds left
113 7 0
262 6 0
574 5 0
707 5 0
