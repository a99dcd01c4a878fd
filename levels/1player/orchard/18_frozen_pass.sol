# Solution of "Frozen Pass": step action slot (action 0-7 skill, 8 nuke)
# source 984c8d858390e7c1
# won at step 924 with 127 seconds left
80 7 0
287 5 0
350 4 0
