# Solution of "Golden Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source cd1774b4fbeb2924
# won at step 750 with 137 seconds left
147 7 0
321 4 0
