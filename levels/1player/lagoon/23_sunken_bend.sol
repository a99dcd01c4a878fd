# Solution of "Sunken Bend": step action slot (action 0-7 skill, 8 nuke)
# source c7e331c0f9f6090a
# won at step 1120 with 116 seconds left
181 4 0
395 5 0
486 7 0
