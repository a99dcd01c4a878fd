# Solution of "Silent Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 2c851232338c36c3
# won at step 1010 with 122 seconds left
84 7 0
261 4 0
482 6 0
