# Solution of "High Rim": step action slot (action 0-7 skill, 8 nuke)
# source 3186112fd0a401de
# won at step 1000 with 123 seconds left
72 0 0
187 4 0
357 5 1
406 6 0
