# Solution of "Wild Chute": step action slot (action 0-7 skill, 8 nuke)
# source e41029391d260a4d
# won at step 933 with 127 seconds left
131 7 0
346 7 0
506 4 0
