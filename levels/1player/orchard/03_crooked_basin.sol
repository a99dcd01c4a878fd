# Solution of "Crooked Basin": step action slot (action 0-7 skill, 8 nuke)
# source 78d394b9ee6b00b2
# won at step 647 with 144 seconds left
72 0 0
202 4 0
336 5 1
455 5 0
