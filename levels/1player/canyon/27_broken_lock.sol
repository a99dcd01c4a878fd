# Solution of "Broken Lock": step action slot (action 0-7 skill, 8 nuke)
# source 003428d91157da5c
# won at step 1640 with 145 seconds left
37 1 0
63 1 1
89 1 2
115 1 3
141 1 4
167 1 5
193 1 6
219 1 7
245 1 8
271 1 9
297 1 10
323 1 11
328 4 0
349 1 12
375 1 13
401 1 14
427 1 15
453 1 16
563 5 0
702 2 0
