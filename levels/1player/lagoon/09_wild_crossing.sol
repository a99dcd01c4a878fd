# Solution of "Wild Crossing": step action slot (action 0-7 skill, 8 nuke)
# source a666d2c9b0ff6ffb
# won at step 1016 with 182 seconds left
100 5 0
219 7 0
393 6 0
696 4 0
