# Solution of "Lost Gully": step action slot (action 0-7 skill, 8 nuke)
# source 00585c0733d6cf2b
# won at step 546 with 149 seconds left
45 0 0
140 4 0
313 5 1
369 5 0
