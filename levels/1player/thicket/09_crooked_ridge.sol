# Solution of "Crooked Ridge": step action slot (action 0-7 skill, 8 nuke)
# source d9ec4f3f2080f875
# won at step 678 with 82 seconds left
41 0 0
189 4 0
407 5 1
432 5 0
