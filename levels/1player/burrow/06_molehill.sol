# Solution of "Molehill": step action slot (action 0-7 skill, 8 nuke)
# source 51f2d67b63139d79
# won at step 960 with 125 seconds left
96 6 0
562 6 0
