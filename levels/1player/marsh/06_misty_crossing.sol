# Solution of "Misty Crossing": step action slot (action 0-7 skill, 8 nuke)
# source 1c8df49689670756
# won at step 1086 with 58 seconds left
49 3 0
162 7 1
402 6 1
1404 8 0
