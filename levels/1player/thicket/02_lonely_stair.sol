# Solution of "Lonely Stair": step action slot (action 0-7 skill, 8 nuke)
# source 50293225ae481c22
# won at step 1023 with 121 seconds left
37 2 0
336 7 1
560 6 1
