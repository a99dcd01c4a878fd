# Solution of "Golden Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source cd29f02f71e553dd
# won at step 1283 with 106 seconds left
236 7 0
437 4 0
680 6 0
