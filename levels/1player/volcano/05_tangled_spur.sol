# Solution of "Tangled Spur": step action slot (action 0-7 skill, 8 nuke)
# source 768a18be4cfe9ea8
# won at step 1705 with 81 seconds left
51 3 0
153 6 1
624 7 1
848 2 1
1018 5 2
1957 8 0
