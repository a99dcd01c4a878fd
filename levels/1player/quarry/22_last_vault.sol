# Solution of "Last Vault": step action slot (action 0-7 skill, 8 nuke)
# source 412082eb3aa2d70e
# won at step 496 with 152 seconds left
48 3 0
150 4 1
826 8 0
