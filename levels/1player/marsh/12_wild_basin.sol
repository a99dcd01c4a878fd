# Solution of "Wild Basin": step action slot (action 0-7 skill, 8 nuke)
# source e9df711730202727
# won at step 870 with 70 seconds left
237 7 0
410 5 0
517 7 0
