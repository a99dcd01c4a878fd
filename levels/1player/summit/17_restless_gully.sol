# Solution of "Restless Gully": step action slot (action 0-7 skill, 8 nuke)
# source 1a3895b048714c9d
# won at step 753 with 137 seconds left
49 3 0
132 5 1
203 7 1
377 7 1
1005 8 0
