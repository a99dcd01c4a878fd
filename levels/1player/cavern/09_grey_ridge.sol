# Solution of "Grey Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 6f5671934a864d85
# won at step 1167 with 173 seconds left
73 0 0
193 4 0
439 4 0
655 5 1
725 7 0
892 5 0
