# Solution of "Broken Ledge": step action slot (action 0-7 skill, 8 nuke)
# source 5c7188364d201ea6
# won at step 1081 with 58 seconds left
73 0 0
225 4 0
496 4 0
658 5 1
747 5 0
