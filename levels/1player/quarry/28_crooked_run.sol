# Solution of "Crooked Run": step action slot (action 0-7 skill, 8 nuke)
# source fd827f3119e4096a
# won at step 721 with 79 seconds left
207 4 0
