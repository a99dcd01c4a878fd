# Solution of "Tangled Vault": step action slot (action 0-7 skill, 8 nuke)
# source 24f80b39621b9399
# won at step 1879 with 71 seconds left
106 7 0
381 7 0
572 6 0
965 2 0
1294 5 1
