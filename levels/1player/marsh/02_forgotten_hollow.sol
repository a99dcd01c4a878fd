# Solution of "Forgotten Hollow": step action slot (action 0-7 skill, 8 nuke)
# source f4ab8e198444b8c6
# won at step 1140 with 115 seconds left
75 0 0
184 4 0
364 5 1
496 4 0
