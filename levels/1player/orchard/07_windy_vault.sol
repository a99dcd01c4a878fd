# Solution of "Windy Vault": step action slot (action 0-7 skill, 8 nuke)
# source f3003df4b1f9b79f
# won at step 1351 with 102 seconds left
73 0 0
267 4 0
564 4 0
786 5 1
844 6 0
