# Solution of "Quiet Door": step action slot (action 0-7 skill, 8 nuke)
# source 0df7e748f5f2a666
# won at step 1071 with 119 seconds left
80 7 0
300 5 0
406 7 0
611 7 0
