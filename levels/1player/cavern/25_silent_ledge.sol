# Solution of "Silent Ledge": step action slot (action 0-7 skill, 8 nuke)
# source e72654289d7bd3fd
# won at step 1445 with 157 seconds left
61 2 0
418 7 1
570 6 1
1055 5 1
1090 4 1
