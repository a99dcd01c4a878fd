# Solution of "Golden Rim": step action slot (action 0-7 skill, 8 nuke)
# source 8c48f9bfdbcbee1a
# won at step 1077 with 118 seconds left
49 3 0
195 5 1
249 5 1
325 4 1
534 5 1
1329 8 0
