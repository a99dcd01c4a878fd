# Solution of "High Pass": step action slot (action 0-7 skill, 8 nuke)
# source 28c1410338e41a71
# won at step 698 with 81 seconds left
72 0 0
218 4 0
374 5 1
480 5 0
