# Solution of "Bitter Drop": step action slot (action 0-7 skill, 8 nuke)
# source 8e79bceaba7dd9c3
# won at step 1113 with 116 seconds left
59 2 0
421 7 1
580 5 1
652 7 1
840 5 1
