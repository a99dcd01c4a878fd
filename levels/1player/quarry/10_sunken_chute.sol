# Solution of "Sunken Chute": step action slot (action 0-7 skill, 8 nuke)
# source fe9838782b67fc4a
# won at step 912 with 68 seconds left
155 5 0
290 6 0
