# Solution of "Bitter Gully": step action slot (action 0-7 skill, 8 nuke)
# source 3164c4707795aca9
# won at step 1918 with 129 seconds left
63 2 0
515 7 1
744 2 1
1243 5 2
