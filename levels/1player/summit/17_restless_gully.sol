# Solution of "Restless Gully": step action slot (action 0-7 skill, 8 nuke)
# source 5b4bbe61e384d03c
# won at step 911 with 68 seconds left
49 3 0
191 5 1
281 5 1
387 5 1
1163 8 0
