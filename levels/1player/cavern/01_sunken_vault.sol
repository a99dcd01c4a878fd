# Solution of "Sunken Vault": step action slot (action 0-7 skill, 8 nuke)
# source 441c6a964519e6b4
# won at step 1008 with 122 seconds left
151 6 0
526 7 0
690 5 0
