# Solution of "Misty Chute": step action slot (action 0-7 skill, 8 nuke)
# source 92f8453a3dfdbe74
# won at step 1262 with 107 seconds left
45 0 0
158 4 0
313 5 1
447 5 0
600 5 0
