# Solution of "Broken Vault": step action slot (action 0-7 skill, 8 nuke)
# source 3c2075f12196b967
# won at step 1398 with 99 seconds left
74 0 0
240 4 0
556 4 0
769 5 1
864 2 0
