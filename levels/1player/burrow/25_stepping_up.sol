# Solution of "Stepping up": step action slot (action 0-7 skill, 8 nuke)
# source 7ca4ce9e4a41608d
# won at step 1194 with 171 seconds left
144 4 0
368 4 0
604 4 0
