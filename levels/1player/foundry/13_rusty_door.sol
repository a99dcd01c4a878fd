# Solution of "Rusty Door": step action slot (action 0-7 skill, 8 nuke)
# source e338d73f1d9113ce
# won at step 995 with 123 seconds left
96 4 0
329 7 0
487 6 0
