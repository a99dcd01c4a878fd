# Solution of "Frozen Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source eaeea190204b707a
# won at step 555 with 89 seconds left
47 3 0
239 7 1
915 8 0
