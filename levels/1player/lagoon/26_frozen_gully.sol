# Solution of "Frozen Gully": step action slot (action 0-7 skill, 8 nuke)
# source a37eba99db235332
# won at step 1191 with 52 seconds left
74 0 0
242 4 0
526 4 0
652 5 1
783 2 0
