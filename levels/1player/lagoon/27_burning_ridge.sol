# Solution of "Burning Ridge": step action slot (action 0-7 skill, 8 nuke)
# source b093f78210b75f9d
# won at step 1118 with 56 seconds left
178 4 0
426 5 0
551 7 0
