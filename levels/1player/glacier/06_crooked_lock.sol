# Solution of "Crooked Lock": step action slot (action 0-7 skill, 8 nuke)
# source e0e3874e51d5b604
# won at step 577 with 88 seconds left
45 0 0
157 4 0
374 5 1
