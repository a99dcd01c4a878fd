# Solution of "Narrow Drop": step action slot (action 0-7 skill, 8 nuke)
# source 3a4e7178245dcd1d
# won at step 1866 with 72 seconds left
195 5 0
266 2 0
1075 4 1
1347 7 1
