# Solution of "Low Basin": step action slot (action 0-7 skill, 8 nuke)
# source 1e0ca7046760f34f
# won at step 2064 with 60 seconds left
47 3 0
179 4 1
405 4 1
696 4 1
947 2 1
2316 8 0
