# Solution of "Lonely Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source 66b600c6318109e4
# won at step 1158 with 113 seconds left
74 0 0
239 4 0
537 4 0
754 5 1
