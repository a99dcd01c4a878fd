# Solution of "Steep Door": step action slot (action 0-7 skill, 8 nuke)
# source 758b594596f934ab
# won at step 1400 with 99 seconds left
75 0 0
202 4 0
438 4 0
732 4 0
966 5 1
