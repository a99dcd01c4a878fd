# Solution of "Forgotten Spur": step action slot (action 0-7 skill, 8 nuke)
# source 0c4bcda2ad3325ca
# won at step 546 with 89 seconds left
43 0 0
147 4 0
368 5 1
