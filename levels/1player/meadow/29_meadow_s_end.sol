# Solution of "Meadow's end": step action slot (action 0-7 skill, 8 nuke)
# source 7caf0c0a5875d70b
# won at step 1444 with 157 seconds left
76 0 0
193 4 0
408 5 1
487 5 0
589 4 0
