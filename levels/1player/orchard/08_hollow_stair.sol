# Solution of "Hollow Stair": step action slot (action 0-7 skill, 8 nuke)
# source 20aa4dac3510bf2c
# won at step 785 with 135 seconds left
108 5 0
236 5 0
