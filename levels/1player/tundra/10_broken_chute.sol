# Solution of "Broken Chute": step action slot (action 0-7 skill, 8 nuke)
# source 7346ded956bd5224
# won at step 1662 with 84 seconds left
46 0 0
187 4 0
439 4 0
675 4 0
942 4 0
1130 5 1
