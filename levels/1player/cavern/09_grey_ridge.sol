# Solution of "Grey Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 8cc554dd62d8119a
# won at step 1709 with 81 seconds left
73 0 0
233 4 0
486 4 0
645 5 1
772 6 0
1158 6 0
1552 5 0
