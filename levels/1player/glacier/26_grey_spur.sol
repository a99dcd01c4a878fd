# Solution of "Grey Spur": step action slot (action 0-7 skill, 8 nuke)
# source 21b4f7360233531f
# won at step 1034 with 121 seconds left
37 2 0
364 4 1
652 7 1
1286 8 0
