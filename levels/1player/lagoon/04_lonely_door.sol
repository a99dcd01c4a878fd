# Solution of "Lonely Door": step action slot (action 0-7 skill, 8 nuke)
# source a87a5a10607ed967
# won at step 1171 with 53 seconds left
44 0 0
159 4 0
435 4 0
637 5 1
744 4 0
972 5 0
