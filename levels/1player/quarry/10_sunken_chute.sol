# Solution of "Sunken Chute": step action slot (action 0-7 skill, 8 nuke)
# source 387b3477b0b9bf1a
# won at step 526 with 91 seconds left
187 5 0
