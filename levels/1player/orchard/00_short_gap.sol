# Solution of "Short Gap": step action slot (action 0-7 skill, 8 nuke)
# source 9c1002cdb8675e60
# won at step 894 with 189 seconds left
84 7 0
304 7 0
470 4 0
