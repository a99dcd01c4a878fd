# Solution of "Slope and hole": step action slot (action 0-7 skill, 8 nuke)
# source df2400a746cdf5c8
# won at step 1123 with 116 seconds left
150 6 0
733 7 0
