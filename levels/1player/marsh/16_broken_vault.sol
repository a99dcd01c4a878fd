# Solution of "Broken Vault": step action slot (action 0-7 skill, 8 nuke)
# source df7515ef5fe57f34
# won at step 1179 with 112 seconds left
74 0 0
240 4 0
556 4 0
760 5 1
