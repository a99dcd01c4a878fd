# Solution of "Forgotten Ledge": step action slot (action 0-7 skill, 8 nuke)
# source 2b187484788ad439
# won at step 1120 with 116 seconds left
37 2 0
474 4 1
698 5 1
