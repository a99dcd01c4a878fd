# Solution of "High Door": step action slot (action 0-7 skill, 8 nuke)
# source 0d94a27331a06470
# won at step 704 with 140 seconds left
67 2 0
300 5 1
