# Solution of "Lonely Walk": step action slot (action 0-7 skill, 8 nuke)
# source d5fe313e2f86c50c
# won at step 1220 with 50 seconds left
46 0 0
190 4 0
487 4 0
691 5 1
753 4 0
969 5 0
