# Solution of "Frozen Gully": step action slot (action 0-7 skill, 8 nuke)
# source a4b1b7ba16d13848
# won at step 1243 with 48 seconds left
42 0 0
161 4 0
451 4 0
595 5 1
791 7 0
979 5 0
