# Solution of "Silent Terrace": step action slot (action 0-7 skill, 8 nuke)
# source 8733e02a0ee02b8f
# won at step 1233 with 109 seconds left
74 0 0
270 4 0
556 4 0
828 5 1
