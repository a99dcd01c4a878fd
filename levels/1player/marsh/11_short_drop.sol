# Solution of "Short Drop": step action slot (action 0-7 skill, 8 nuke)
# source 11dabd6f04dc12e4
# won at step 1014 with 122 seconds left
72 0 0
223 4 0
398 5 1
452 4 0
