# Solution of "Short Tunnel": step action slot (action 0-7 skill, 8 nuke)
# source 012b9bc51e26cfe9
# won at step 2108 with 118 seconds left
37 2 0
454 5 1
580 5 1
713 4 1
973 6 1
