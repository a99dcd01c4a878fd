# Solution of "Hollow Stair": step action slot (action 0-7 skill, 8 nuke)
# source af357bf1791cc20e
# won at step 907 with 68 seconds left
146 5 0
323 5 0
