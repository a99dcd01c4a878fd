# Solution of "Silent Vault": step action slot (action 0-7 skill, 8 nuke)
# source 001a3167c3400f9b
# won at step 1556 with 90 seconds left
61 2 0
429 6 1
882 5 1
986 6 1
1352 5 1
