# Solution of "Misty Vault": step action slot (action 0-7 skill, 8 nuke)
# source 44d4f546e4efd198
# won at step 624 with 85 seconds left
159 6 0
