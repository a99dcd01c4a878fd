# Solution of "Broken Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 7a29072dc9ef5d4e
# won at step 652 with 83 seconds left
73 0 0
248 4 0
402 5 1
