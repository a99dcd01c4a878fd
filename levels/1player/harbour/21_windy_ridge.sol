# Solution of "Windy Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 05c2a926df792900
# won at step 974 with 124 seconds left
37 2 0
382 6 1
685 5 1
