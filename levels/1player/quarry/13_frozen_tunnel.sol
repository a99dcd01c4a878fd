# Solution of "Frozen Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source 9463c0f7d03d605a
# won at step 821 with 73 seconds left
47 3 0
239 7 1
445 5 1
1145 8 0
