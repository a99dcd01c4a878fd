# Solution of "Forgotten Bend": step action slot (action 0-7 skill, 8 nuke)
# source 31cfe5501be7a3cd
# won at step 994 with 123 seconds left
37 1 0
63 1 1
89 1 2
115 1 3
141 1 4
167 1 5
193 1 6
219 1 7
242 5 0
245 1 8
271 1 9
297 1 10
301 4 0
323 1 11
349 1 12
375 1 13
401 1 14
427 1 15
453 1 16
479 1 17
505 1 18
511 5 0
531 1 19
566 5 0
