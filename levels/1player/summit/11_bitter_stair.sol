# Solution of "Bitter Stair": step action slot (action 0-7 skill, 8 nuke)
# source e61a40b40c0f00e2
# won at step 1310 with 105 seconds left
37 2 0
430 4 1
639 5 1
722 5 1
