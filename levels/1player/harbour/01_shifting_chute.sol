# Solution of "Shifting Chute": step action slot (action 0-7 skill, 8 nuke)
# source 4a3f4c10d8558e87
# won at step 750 with 77 seconds left
42 0 0
214 4 0
388 5 1
481 7 0
