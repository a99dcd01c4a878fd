# Solution of "Two doors": step action slot (action 0-7 skill, 8 nuke)
# source 7c6049f9f86b20ef
# won at step 437 with 96 seconds left
128 5 0
