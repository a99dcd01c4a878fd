# Solution of "Shifting Chute": step action slot (action 0-7 skill, 8 nuke)
# source fa45b4fa14d82ac7
# won at step 657 with 143 seconds left
42 0 0
179 4 0
399 5 1
