# Solution of "Broken Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 78e5de081b3f64e7
# won at step 611 with 146 seconds left
73 0 0
200 4 0
402 5 1
