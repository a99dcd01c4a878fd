# Solution of "Burning Terrace": step action slot (action 0-7 skill, 8 nuke)
# source 5a37f5d96b3ce96c
# won at step 1171 with 53 seconds left
43 0 0
168 4 0
371 5 1
464 7 0
676 4 0
