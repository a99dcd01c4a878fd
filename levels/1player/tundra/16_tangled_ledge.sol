# Solution of "Tangled Ledge": step action slot (action 0-7 skill, 8 nuke)
# source 982320cf932b4cc0
# won at step 1433 with 157 seconds left
53 7 0
256 7 0
439 5 0
530 5 0
666 6 0
