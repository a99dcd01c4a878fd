# Solution of "Tangled Vault": step action slot (action 0-7 skill, 8 nuke)
# source 5aef8ce1ae2423ab
# won at step 2152 with 115 seconds left
106 7 0
381 7 0
572 6 0
965 2 0
1292 5 1
1388 5 1
