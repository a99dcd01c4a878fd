# Solution of "Long Basin": step action slot (action 0-7 skill, 8 nuke)
# source a88d3a94a4408f2c
# won at step 1760 with 138 seconds left
131 5 0
267 2 0
1080 4 1
