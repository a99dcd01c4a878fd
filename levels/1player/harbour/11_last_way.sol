# Solution of "Last Way": step action slot (action 0-7 skill, 8 nuke)
# source 3fe698b228a7791a
# won at step 486 with 93 seconds left
145 5 0
