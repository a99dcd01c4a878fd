# Solution of "Short Stair": step action slot (action 0-7 skill, 8 nuke)
# source 8f41a13796cd1561
# won at step 1072 with 179 seconds left
75 0 0
185 4 0
353 5 1
435 6 0
