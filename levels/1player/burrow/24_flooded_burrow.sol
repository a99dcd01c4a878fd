# Solution of "Flooded burrow": step action slot (action 0-7 skill, 8 nuke)
# source 516df0760400be34
# won at step 821 with 133 seconds left
46 0 0
186 4 0
410 4 0
537 5 1
