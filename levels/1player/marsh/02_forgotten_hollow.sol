# Solution of "Forgotten Hollow": step action slot (action 0-7 skill, 8 nuke)
# source 29624322fc5be506
# won at step 1487 with 94 seconds left
75 0 0
184 4 0
356 5 1
496 4 0
752 6 0
