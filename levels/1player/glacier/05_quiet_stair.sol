# Solution of "Quiet Stair": step action slot (action 0-7 skill, 8 nuke)
# source e5597858089bb751
# won at step 439 with 96 seconds left
49 3 0
159 7 1
766 8 0
