# Solution of "Hidden Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source 8ec3f103084a26a3
# won at step 1191 with 112 seconds left
127 4 0
357 4 0
563 6 0
