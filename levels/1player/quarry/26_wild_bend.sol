# Solution of "Wild Bend": step action slot (action 0-7 skill, 8 nuke)
# source a765fc178105b17d
# won at step 721 with 139 seconds left
43 0 0
75 0 1
107 0 2
139 0 3
171 0 4
175 7 0
203 0 5
235 0 6
267 0 7
299 0 8
331 0 9
363 0 10
395 0 11
427 0 12
459 0 13
491 0 14
523 0 15
555 0 16
