# Solution of "Forgotten Basin": step action slot (action 0-7 skill, 8 nuke)
# source 1fbeee1e7ede9b4d
# won at step 822 with 73 seconds left
75 0 0
287 4 0
560 5 1
