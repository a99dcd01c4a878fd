# Solution of "Forgotten Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 0e6e8f2593c16908
# won at step 1463 with 96 seconds left
72 0 0
203 4 0
481 4 0
721 4 0
935 5 1
973 6 0
