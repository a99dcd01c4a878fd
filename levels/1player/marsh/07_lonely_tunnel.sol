# Solution of "Lonely Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source 9973ea6db86ebf04
# won at step 1082 with 118 seconds left
74 0 0
214 4 0
457 4 0
754 5 1
