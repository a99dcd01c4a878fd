# Solution of "Last Ridge": step action slot (action 0-7 skill, 8 nuke)
# source 07fa34c77d9bebf4
# won at step 1284 with 46 seconds left
53 7 0
282 6 0
571 5 0
676 5 0
818 5 0
