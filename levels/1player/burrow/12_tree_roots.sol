# Solution of "Tree roots": step action slot (action 0-7 skill, 8 nuke)
# source ac4e19aff6c554e7
# won at step 628 with 145 seconds left
42 0 0
183 4 0
357 5 1
414 5 0
