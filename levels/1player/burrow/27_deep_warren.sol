# Solution of "Deep warren": step action slot (action 0-7 skill, 8 nuke)
# source 1f95f7413bf3c267
# won at step 820 with 193 seconds left
78 7 0
286 5 0
367 7 0
