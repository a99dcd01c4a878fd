# Solution of "Steep Climb": step action slot (action 0-7 skill, 8 nuke)
# source 11d5d96dee6dc85b
# won at step 504 with 92 seconds left
47 3 0
168 4 1
822 8 0
