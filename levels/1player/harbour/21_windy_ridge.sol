# Solution of "Windy Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 7471a6565ca9b97a
# won at step 916 with 128 seconds left
37 2 0
352 6 1
671 5 1
