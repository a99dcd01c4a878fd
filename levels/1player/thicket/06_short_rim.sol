# Solution of "Short Rim": step action slot (action 0-7 skill, 8 nuke)
# source 3e9b813e58b9cf15
# won at step 638 with 84 seconds left
88 7 0
338 7 0
