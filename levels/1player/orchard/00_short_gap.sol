# Solution of "Short Gap": step action slot (action 0-7 skill, 8 nuke)
# source 90442c9ef673fe2c
# won at step 1022 with 61 seconds left
54 7 0
261 6 0
639 6 0
