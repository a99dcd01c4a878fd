# Solution of "Lonely Drop": step action slot (action 0-7 skill, 8 nuke)
# source 5e083b471ab1c64d
# won at step 1523 with 152 seconds left
208 2 0
413 7 1
641 4 1
926 5 1
