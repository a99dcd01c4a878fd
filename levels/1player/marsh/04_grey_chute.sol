# Solution of "Grey Chute": step action slot (action 0-7 skill, 8 nuke)
# source 8930b7a71e0f4e86
# won at step 1609 with 87 seconds left
83 7 0
302 5 0
372 2 0
664 4 1
