# Solution of "Hidden Gully": step action slot (action 0-7 skill, 8 nuke)
# source 7db13c980676214d
# won at step 1320 with 104 seconds left
84 7 0
290 5 0
360 4 0
580 6 0
