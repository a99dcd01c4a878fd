# Solution of "Hidden Stair": step action slot (action 0-7 skill, 8 nuke)
# source 8aa6a0e25fb4ed0d
# won at step 1453 with 96 seconds left
56 7 0
291 5 0
480 2 0
