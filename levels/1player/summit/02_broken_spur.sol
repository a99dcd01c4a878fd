# Solution of "Broken Spur": step action slot (action 0-7 skill, 8 nuke)
# source 2b04c2e0ec5ed016
# won at step 1486 with 94 seconds left
62 2 0
485 6 1
878 4 1
1107 5 1
