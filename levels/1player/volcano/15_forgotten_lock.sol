# Solution of "Forgotten Lock": step action slot (action 0-7 skill, 8 nuke)
# source b62ab4f3eeead2e8
# won at step 1377 with 161 seconds left
44 0 0
192 4 0
424 4 0
668 4 0
820 5 1
930 7 0
