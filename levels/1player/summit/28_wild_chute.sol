# Solution of "Wild Chute": step action slot (action 0-7 skill, 8 nuke)
# source ee4432e3a2d9b370
# won at step 1410 with 99 seconds left
130 6 0
571 4 0
873 7 0
