# Solution of "Big bang": step action slot (action 0-7 skill, 8 nuke)
# source 1abf5a9b773eeb37
# won at step 343 with 101 seconds left
37 2 0
