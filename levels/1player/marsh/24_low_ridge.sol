# Solution of "Low Ridge": step action slot (action 0-7 skill, 8 nuke)
# source ab0dba1ce02c47a9
# won at step 1006 with 182 seconds left
51 3 0
135 6 1
518 4 1
779 7 1
1476 8 0
