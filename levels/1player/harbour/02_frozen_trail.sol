# Solution of "Frozen Trail": step action slot (action 0-7 skill, 8 nuke)
# source 28055d4a601f56f5
# won at step 609 with 86 seconds left
175 5 0
306 7 0
