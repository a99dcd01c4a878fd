# Solution of "Grey Crossing": step action slot (action 0-7 skill, 8 nuke)
# source f30bf0701080f912
# won at step 1263 with 167 seconds left
74 0 0
247 4 0
379 5 1
506 6 0
