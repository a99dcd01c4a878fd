# Solution of "Frozen Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source 90d5bde39bd1f556
# won at step 499 with 92 seconds left
47 3 0
188 7 1
838 8 0
