# Solution of "Bitter Trail": step action slot (action 0-7 skill, 8 nuke)
# source 6453ccde03d19d17
# won at step 819 with 73 seconds left
37 2 0
448 5 1
