# Solution of "Golden Door": step action slot (action 0-7 skill, 8 nuke)
# source 3d9c19750309f8ce
# won at step 767 with 76 seconds left
135 5 0
295 7 0
465 5 0
