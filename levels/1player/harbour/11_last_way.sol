# Solution of "Last Way": step action slot (action 0-7 skill, 8 nuke)
# source c96ea584228cdc65
# won at step 461 with 94 seconds left
120 5 0
