# Solution of "Forgotten Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 46461c66718e66ec
# won at step 1118 with 116 seconds left
42 0 0
158 4 0
403 4 0
647 5 1
682 7 0
