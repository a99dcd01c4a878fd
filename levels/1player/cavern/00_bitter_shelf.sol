# Solution of "Bitter Shelf": step action slot (action 0-7 skill, 8 nuke)
# source eabade4d76b6ceac
# won at step 919 with 128 seconds left
72 0 0
191 4 0
418 4 0
580 5 1
643 4 0
