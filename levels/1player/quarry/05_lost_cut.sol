# Solution of "Lost Cut": step action slot (action 0-7 skill, 8 nuke)
# source 59b8f95d2b0ee511
# won at step 538 with 150 seconds left
72 0 0
163 4 0
350 5 1
