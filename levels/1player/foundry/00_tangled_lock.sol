# Solution of "Tangled Lock": step action slot (action 0-7 skill, 8 nuke)
# source 1620a9e7deb2c657
# won at step 831 with 133 seconds left
124 6 0
446 6 0
