# Solution of "Rusty Shelf": step action slot (action 0-7 skill, 8 nuke)
# source 1352b0e152ec529c
# won at step 823 with 73 seconds left
76 0 0
215 4 0
416 5 1
561 7 0
