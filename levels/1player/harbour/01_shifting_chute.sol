# Solution of "Shifting Chute": step action slot (action 0-7 skill, 8 nuke)
# source 86e58ac64a0381a6
# won at step 690 with 81 seconds left
42 0 0
214 4 0
399 5 1
