# Solution of "Last Ledge": step action slot (action 0-7 skill, 8 nuke)
# source da6be2be23baf16b
# won at step 1135 with 115 seconds left
49 3 0
211 5 1
314 5 1
427 7 1
605 2 1
1506 8 0
