# Solution of "Lonely Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source 3f3c39b38f0ef5af
# won at step 1222 with 110 seconds left
74 0 0
239 4 0
537 4 0
741 5 1
830 5 0
