# Solution of "Burning Crossing": step action slot (action 0-7 skill, 8 nuke)
# source 55d7a6a60c6e1858
# won at step 930 with 67 seconds left
37 2 0
419 2 1
