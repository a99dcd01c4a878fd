# Solution of "Misty Chute": step action slot (action 0-7 skill, 8 nuke)
# source 8378170da8bc6f2f
# won at step 977 with 124 seconds left
45 0 0
141 4 0
313 5 1
376 6 0
764 5 0
