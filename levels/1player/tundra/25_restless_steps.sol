# Solution of "Restless Steps": step action slot (action 0-7 skill, 8 nuke)
# source a480bca1f366b48c
# won at step 1044 with 120 seconds left
84 7 0
289 5 0
336 5 0
424 7 0
612 5 0
