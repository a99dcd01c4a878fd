# Solution of "The well": step action slot (action 0-7 skill, 8 nuke)
# source 2682964961f7d17e
# won at step 744 with 138 seconds left
45 0 0
159 4 0
400 5 1
446 7 0
