# Solution of "Tangled Hollow": step action slot (action 0-7 skill, 8 nuke)
# source 10eed05856775c10
# won at step 607 with 146 seconds left
49 3 0
146 6 1
908 8 0
