# Solution of "Rusty Gully": step action slot (action 0-7 skill, 8 nuke)
# source 456bdfd384464746
# won at step 1352 with 42 seconds left
159 5 0
216 4 0
463 7 0
610 6 0
1121 5 0
