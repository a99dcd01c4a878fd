# Solution of "Narrow Trail": step action slot (action 0-7 skill, 8 nuke)
# source a39d7bd2c0266e1f
# won at step 1368 with 101 seconds left
141 4 0
340 6 0
772 7 0
940 5 0
