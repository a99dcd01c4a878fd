# Solution of "Restless Pass": step action slot (action 0-7 skill, 8 nuke)
# source fbaf33b7bb5663df
# won at step 1709 with 81 seconds left
209 5 0
312 5 0
370 4 0
665 6 0
