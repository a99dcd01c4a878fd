# Solution of "Quiet Trail": step action slot (action 0-7 skill, 8 nuke)
# source 4164a0890eb1b1d2
# won at step 2033 with 122 seconds left
62 2 0
491 5 1
571 5 1
632 6 1
1038 2 1
1695 4 2
