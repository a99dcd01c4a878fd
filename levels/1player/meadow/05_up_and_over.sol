# Solution of "Up and over": step action slot (action 0-7 skill, 8 nuke)
# source 8f081fc360b3eb95
# won at step 299 with 104 seconds left
46 0 0
84 0 1
122 0 2
160 0 3
198 0 4
