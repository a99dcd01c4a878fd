# Solution of "Misty Way": step action slot (action 0-7 skill, 8 nuke)
# source 4312853f7852eb1d
# won at step 750 with 137 seconds left
76 7 0
269 4 0
