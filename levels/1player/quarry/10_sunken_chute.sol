# Solution of "Sunken Chute": step action slot (action 0-7 skill, 8 nuke)
# source 1fa33f32841583c9
# won at step 616 with 145 seconds left
143 6 0
