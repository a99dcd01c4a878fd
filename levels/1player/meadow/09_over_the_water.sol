# Solution of "Over the water": step action slot (action 0-7 skill, 8 nuke)
# source 7ddcc65645f6bda6
# won at step 587 with 147 seconds left
42 0 0
160 4 0
397 5 1
