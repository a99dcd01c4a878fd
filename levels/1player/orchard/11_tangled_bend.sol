# Solution of "Tangled Bend": step action slot (action 0-7 skill, 8 nuke)
# source e5a5be6e7ef7928c
# won at step 1037 with 61 seconds left
48 3 0
190 6 1
696 7 1
1294 8 0
