# Solution of "Bitter Channel": step action slot (action 0-7 skill, 8 nuke)
# source da5899c82f540b6c
# won at step 2067 with 60 seconds left
74 0 0
243 4 0
540 4 0
790 4 0
1070 4 0
1232 5 1
1365 2 0
