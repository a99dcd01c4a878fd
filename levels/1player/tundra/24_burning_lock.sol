# Solution of "Burning Lock": step action slot (action 0-7 skill, 8 nuke)
# source 3e844a391bb4d50b
# won at step 1962 with 66 seconds left
183 4 0
408 6 0
720 2 0
1235 5 1
1401 2 1
