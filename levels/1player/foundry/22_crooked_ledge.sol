# Solution of "Crooked Ledge": step action slot (action 0-7 skill, 8 nuke)
# source db07d851a4a1e1b0
# won at step 1107 with 176 seconds left
93 6 0
491 5 0
607 6 0
