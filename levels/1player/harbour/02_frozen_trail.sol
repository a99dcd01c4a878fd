# Solution of "Frozen Trail": step action slot (action 0-7 skill, 8 nuke)
# source 8aa6b56e777fcd41
# won at step 476 with 94 seconds left
155 5 0
