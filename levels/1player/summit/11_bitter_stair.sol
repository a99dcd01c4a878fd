# Solution of "Bitter Stair": step action slot (action 0-7 skill, 8 nuke)
# source b44ad73c66d333cd
# won at step 1526 with 92 seconds left
64 2 0
327 6 1
717 7 1
907 2 1
