# Solution of "Quiet Drop": step action slot (action 0-7 skill, 8 nuke)
# source 2a391ec5818b93dc
# won at step 1055 with 60 seconds left
49 3 0
176 6 1
572 2 1
1341 8 0
