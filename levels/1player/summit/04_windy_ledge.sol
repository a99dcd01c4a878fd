# Solution of "Windy Ledge": step action slot (action 0-7 skill, 8 nuke)
# source 36e07002324f1235
# won at step 1551 with 150 seconds left
44 0 0
188 4 0
437 4 0
623 5 1
656 6 0
1010 4 0
