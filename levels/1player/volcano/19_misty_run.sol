# Solution of "Misty Run": step action slot (action 0-7 skill, 8 nuke)
# source 480247e4e7874c1c
# won at step 2297 with 106 seconds left
45 0 0
201 4 0
454 4 0
718 4 0
845 5 1
953 5 0
1090 6 0
