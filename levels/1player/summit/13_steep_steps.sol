# Solution of "Steep Steps": step action slot (action 0-7 skill, 8 nuke)
# source b672d1a8377801ed
# won at step 1152 with 54 seconds left
45 0 0
215 4 0
392 5 1
472 2 0
820 7 1
