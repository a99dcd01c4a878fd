# Solution of "Restless Climb": step action slot (action 0-7 skill, 8 nuke)
# source 0a185d733a308d2d
# won at step 1347 with 102 seconds left
184 6 0
668 5 0
786 6 0
