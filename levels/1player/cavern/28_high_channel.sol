# Solution of "High Channel": step action slot (action 0-7 skill, 8 nuke)
# source 64781fc5f2f3a7ba
# won at step 1120 with 116 seconds left
138 4 0
375 4 0
607 5 0
706 7 0
