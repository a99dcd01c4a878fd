# Solution of "Grey Chute": step action slot (action 0-7 skill, 8 nuke)
# source 168b239726a55a56
# won at step 1152 with 174 seconds left
83 7 0
262 6 0
610 5 0
640 6 0
