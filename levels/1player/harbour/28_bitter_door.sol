# Solution of "Bitter Door": step action slot (action 0-7 skill, 8 nuke)
# source 8ade900ff0241f6a
# won at step 1067 with 119 seconds left
74 0 0
207 4 0
367 5 1
469 4 0
