# Solution of "Frozen Climb": step action slot (action 0-7 skill, 8 nuke)
# source 044d69add97bfc08
# won at step 1136 with 115 seconds left
51 7 0
254 6 0
619 6 0
