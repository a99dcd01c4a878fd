# Solution of "Misty Spur": step action slot (action 0-7 skill, 8 nuke)
# source df7bf39fc6442334
# won at step 1048 with 180 seconds left
81 7 0
250 6 0
751 4 0
