# Solution of "Short Climb": step action slot (action 0-7 skill, 8 nuke)
# source 5e149f7e6b92ffcc
# won at step 2104 with 118 seconds left
73 0 0
243 4 0
481 5 1
515 2 0
875 6 1
1225 6 1
