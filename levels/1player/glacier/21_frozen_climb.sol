# Solution of "Frozen Climb": step action slot (action 0-7 skill, 8 nuke)
# source c57cfc40456d2571
# won at step 875 with 130 seconds left
51 7 0
261 7 0
400 6 0
