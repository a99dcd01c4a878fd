# Solution of "Long Bend": step action slot (action 0-7 skill, 8 nuke)
# source 510a93296b070df7
# won at step 463 with 94 seconds left
145 4 0
