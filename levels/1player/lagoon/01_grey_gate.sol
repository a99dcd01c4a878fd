# Solution of "Grey Gate": step action slot (action 0-7 skill, 8 nuke)
# source bffd1618bf61bd3f
# won at step 1287 with 106 seconds left
48 7 0
257 4 0
536 7 0
708 4 0
