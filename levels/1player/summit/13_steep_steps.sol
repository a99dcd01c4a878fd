# Solution of "Steep Steps": step action slot (action 0-7 skill, 8 nuke)
# source d15c49071f242097
# won at step 1242 with 109 seconds left
45 0 0
177 4 0
387 5 1
438 5 0
527 4 0
