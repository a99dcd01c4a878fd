# Solution of "Burning Hollow": step action slot (action 0-7 skill, 8 nuke)
# source 9183c163b3fe7f1c
# won at step 831 with 133 seconds left
74 0 0
201 4 0
360 5 1
476 7 0
