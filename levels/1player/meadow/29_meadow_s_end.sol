# Solution of "Meadow's end": step action slot (action 0-7 skill, 8 nuke)
# source f60308fd7898c03d
# won at step 1020 with 182 seconds left
76 0 0
178 4 0
408 5 1
414 5 0
462 4 0
