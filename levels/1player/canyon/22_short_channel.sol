# Solution of "Short Channel": step action slot (action 0-7 skill, 8 nuke)
# source 80f74f9206a872b5
# won at step 1068 with 119 seconds left
37 2 0
432 5 1
604 7 1
