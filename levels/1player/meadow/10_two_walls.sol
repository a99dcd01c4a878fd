# Solution of "Two walls": step action slot (action 0-7 skill, 8 nuke)
# source c4b46f2ef322f379
# won at step 397 with 158 seconds left
114 5 0
206 5 0
