# Solution of "High Climb": step action slot (action 0-7 skill, 8 nuke)
# source 0ac45f63f828bce8
# won at step 587 with 147 seconds left
75 0 0
204 4 0
365 5 1
