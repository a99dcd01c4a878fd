# Solution of "Frozen Stair": step action slot (action 0-7 skill, 8 nuke)
# source 2629c962ba8bb9aa
# won at step 1187 with 52 seconds left
45 0 0
261 4 0
484 5 1
516 5 0
665 5 0
853 7 0
