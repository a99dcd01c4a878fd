# Solution of "Restless Climb": step action slot (action 0-7 skill, 8 nuke)
# source 9534827741518055
# won at step 595 with 147 seconds left
174 7 0
333 5 0
