# Solution of "Tangled Ledge": step action slot (action 0-7 skill, 8 nuke)
# source 4c521aae4aa1a8ec
# won at step 2015 with 63 seconds left
86 7 0
296 7 0
514 6 0
897 4 0
1192 2 0
