# Solution of "Tangled Den": step action slot (action 0-7 skill, 8 nuke)
# source bd2c734fddeb9ed3
# won at step 509 with 152 seconds left
169 7 0
