# Solution of "Burrowed deep": step action slot (action 0-7 skill, 8 nuke)
# source e5112bafa67cf6c5
# won at step 967 with 125 seconds left
215 7 0
457 7 0
654 7 0
