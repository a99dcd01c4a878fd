# Solution of "Misty Way": step action slot (action 0-7 skill, 8 nuke)
# source 87651e11a04c62f2
# won at step 903 with 68 seconds left
76 7 0
320 4 0
