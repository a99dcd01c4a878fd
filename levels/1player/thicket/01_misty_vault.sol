# Solution of "Misty Vault": step action slot (action 0-7 skill, 8 nuke)
# source 3c6e426df666b188
# won at step 820 with 73 seconds left
129 6 0
511 4 0
