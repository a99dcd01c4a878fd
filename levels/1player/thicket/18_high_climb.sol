# Solution of "High Climb": step action slot (action 0-7 skill, 8 nuke)
# source 7118a9a2b7a8c9bc
# won at step 729 with 79 seconds left
75 0 0
252 4 0
475 5 1
