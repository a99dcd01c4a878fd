# Solution of "Lonely Gully": step action slot (action 0-7 skill, 8 nuke)
# source 63c778140237872f
# won at step 1668 with 83 seconds left
180 2 0
400 4 1
613 5 1
809 7 1
