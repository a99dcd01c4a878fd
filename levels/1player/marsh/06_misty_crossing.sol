# Solution of "Misty Crossing": step action slot (action 0-7 skill, 8 nuke)
# source 82c3fb6caebc3c5c
# won at step 850 with 132 seconds left
47 3 0
134 6 1
543 4 1
1144 8 0
