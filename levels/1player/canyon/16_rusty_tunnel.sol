# Solution of "Rusty Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source 95559032c9f200ec
# won at step 997 with 123 seconds left
152 6 0
528 6 0
