# Solution of "Forgotten Chute": step action slot (action 0-7 skill, 8 nuke)
# source 17b750170d7eb490
# won at step 1234 with 109 seconds left
60 2 0
401 4 1
620 6 1
