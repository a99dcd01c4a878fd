# Solution of "Frozen Steps": step action slot (action 0-7 skill, 8 nuke)
# source e6399ea43eda7ffa
# won at step 2138 with 56 seconds left
49 3 0
167 6 1
654 2 1
1108 5 2
1203 4 2
2395 8 0
