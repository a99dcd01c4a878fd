# Solution of "Hollow Stair": step action slot (action 0-7 skill, 8 nuke)
# source 0c9e56c8b43ec6f9
# won at step 685 with 81 seconds left
178 5 0
293 5 0
412 5 0
957 8 0
