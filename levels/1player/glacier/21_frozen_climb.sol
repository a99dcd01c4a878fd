# Solution of "Frozen Climb": step action slot (action 0-7 skill, 8 nuke)
# source 3ef08c81e5a68b9e
# won at step 1662 with 144 seconds left
51 7 0
254 6 0
619 6 0
1096 2 0
