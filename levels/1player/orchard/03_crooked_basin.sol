# Solution of "Crooked Basin": step action slot (action 0-7 skill, 8 nuke)
# source b32e5eeee01317b3
# won at step 886 with 69 seconds left
72 0 0
240 4 0
496 5 1
533 5 0
