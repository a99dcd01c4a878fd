# Solution of "Sunken Vault": step action slot (action 0-7 skill, 8 nuke)
# source d938e7c61d06d6dc
# won at step 1155 with 54 seconds left
206 5 0
257 6 0
769 7 0
