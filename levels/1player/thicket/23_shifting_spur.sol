# Solution of "Shifting Spur": step action slot (action 0-7 skill, 8 nuke)
# source a3f2b65c2d7cc64b
# won at step 538 with 90 seconds left
184 5 0
