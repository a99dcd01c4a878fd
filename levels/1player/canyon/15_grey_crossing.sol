# Solution of "Grey Crossing": step action slot (action 0-7 skill, 8 nuke)
# source 2a053063b99abcf5
# won at step 1176 with 112 seconds left
74 0 0
291 4 0
542 5 1
584 2 0
1009 5 1
