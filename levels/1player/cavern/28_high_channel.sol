# Solution of "High Channel": step action slot (action 0-7 skill, 8 nuke)
# source 71beb2957e49a174
# won at step 2197 with 112 seconds left
146 2 0
315 6 1
811 4 1
1050 4 1
