# Solution of "Steep Stair": step action slot (action 0-7 skill, 8 nuke)
# source d5fb00ae838b2e0c
# won at step 1635 with 85 seconds left
75 7 0
322 2 0
617 6 1
955 5 1
