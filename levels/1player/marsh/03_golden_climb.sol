# Solution of "Golden Climb": step action slot (action 0-7 skill, 8 nuke)
# source f1e1cad406f0521e
# won at step 1232 with 109 seconds left
240 2 0
434 6 1
