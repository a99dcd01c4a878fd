# Solution of "Tangled Run": step action slot (action 0-7 skill, 8 nuke)
# source b2d8cb30d415e382
# won at step 1002 with 63 seconds left
81 7 0
342 7 0
552 7 0
