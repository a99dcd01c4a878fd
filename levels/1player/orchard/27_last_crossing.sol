# Solution of "Last Crossing": step action slot (action 0-7 skill, 8 nuke)
# source e5b3792922f35c1c
# won at step 1352 with 102 seconds left
78 7 0
310 6 0
698 7 0
905 5 0
