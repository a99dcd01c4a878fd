# Solution of "Steel seam": step action slot (action 0-7 skill, 8 nuke)
# source d034db4cdc0bab96
# won at step 751 with 77 seconds left
220 7 0
411 5 0
