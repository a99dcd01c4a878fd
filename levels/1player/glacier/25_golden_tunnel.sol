# Solution of "Golden Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source 3a6163408d172004
# won at step 892 with 69 seconds left
206 7 0
407 4 0
