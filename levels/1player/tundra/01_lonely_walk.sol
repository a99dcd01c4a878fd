# Solution of "Lonely Walk": step action slot (action 0-7 skill, 8 nuke)
# source 9e83e3ef353232cc
# won at step 1580 with 89 seconds left
46 0 0
198 4 0
341 5 1
491 4 0
764 5 0
