# Solution of "Golden Gap": step action slot (action 0-7 skill, 8 nuke)
# source fd5cde4a7a5537e8
# won at step 644 with 84 seconds left
147 6 0
