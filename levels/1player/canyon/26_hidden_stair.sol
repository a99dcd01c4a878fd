# Solution of "Hidden Stair": step action slot (action 0-7 skill, 8 nuke)
# source 0c6bd6165b50179c
# won at step 2129 with 176 seconds left
56 7 0
291 5 0
480 2 0
785 6 1
