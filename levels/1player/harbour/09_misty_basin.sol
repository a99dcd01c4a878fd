# Solution of "Misty Basin": step action slot (action 0-7 skill, 8 nuke)
# source a5f3bc2a55ef6483
# won at step 688 with 141 seconds left
51 3 0
169 7 1
336 5 1
1092 8 0
