# Solution of "Lonely Drop": step action slot (action 0-7 skill, 8 nuke)
# source a47f8bed4e38c0ff
# won at step 1110 with 116 seconds left
178 2 0
391 7 1
619 4 1
