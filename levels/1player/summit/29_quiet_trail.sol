# Solution of "Quiet Trail": step action slot (action 0-7 skill, 8 nuke)
# source 76e886001047399d
# won at step 1563 with 150 seconds left
62 2 0
462 7 1
613 5 1
676 6 1
1122 4 1
1339 5 1
