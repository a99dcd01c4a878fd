# Solution of "Twin Gap": step action slot (action 0-7 skill, 8 nuke)
# source ddad60d50077b268
# won at step 1893 with 130 seconds left
62 2 0
455 5 1
579 2 1
950 7 2
