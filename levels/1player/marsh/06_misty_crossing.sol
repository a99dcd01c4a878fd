# Solution of "Misty Crossing": step action slot (action 0-7 skill, 8 nuke)
# source 7f001341af4a07f4
# won at step 1145 with 114 seconds left
49 3 0
159 7 1
399 6 1
844 5 1
1457 8 0
