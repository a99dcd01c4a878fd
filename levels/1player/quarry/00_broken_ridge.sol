# Solution of "Broken Ridge": step action slot (action 0-7 skill, 8 nuke)
# source dad3199ea46b06a2
# won at step 706 with 80 seconds left
73 0 0
248 4 0
399 5 1
510 5 0
