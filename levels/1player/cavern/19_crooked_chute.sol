# Solution of "Crooked Chute": step action slot (action 0-7 skill, 8 nuke)
# source d464344da540a582
# won at step 1111 with 116 seconds left
146 7 0
323 7 0
452 5 0
572 4 0
