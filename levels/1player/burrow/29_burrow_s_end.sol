# Solution of "Burrow's end": step action slot (action 0-7 skill, 8 nuke)
# source 00bfa3b5e20f20f0
# won at step 1396 with 159 seconds left
44 0 0
170 4 0
359 5 1
419 5 0
522 6 0
