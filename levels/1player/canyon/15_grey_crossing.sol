# Solution of "Grey Crossing": step action slot (action 0-7 skill, 8 nuke)
# source 6ddab563121bf2fa
# won at step 1071 with 119 seconds left
74 0 0
291 4 0
553 5 1
584 2 0
