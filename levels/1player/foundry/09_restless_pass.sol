# Solution of "Restless Pass": step action slot (action 0-7 skill, 8 nuke)
# source dc2432419a7918a8
# won at step 1116 with 56 seconds left
209 5 0
312 5 0
370 4 0
