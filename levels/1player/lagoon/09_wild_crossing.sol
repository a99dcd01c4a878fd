# Solution of "Wild Crossing": step action slot (action 0-7 skill, 8 nuke)
# source d903d86834293113
# won at step 1122 with 56 seconds left
191 5 0
300 7 0
482 7 0
662 2 0
