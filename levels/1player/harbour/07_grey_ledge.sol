# Solution of "Grey Ledge": step action slot (action 0-7 skill, 8 nuke)
# source da522e5b5ba07c5c
# won at step 744 with 138 seconds left
71 7 0
319 7 0
