# Solution of "Crooked Vault": step action slot (action 0-7 skill, 8 nuke)
# source bc342ec6dbb85aca
# won at step 1137 with 115 seconds left
113 2 0
327 7 1
520 6 1
