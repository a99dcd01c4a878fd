# Solution of "High Cut": step action slot (action 0-7 skill, 8 nuke)
# source df6ea17bf29e84c7
# won at step 700 with 140 seconds left
37 1 0
63 1 1
89 1 2
115 1 3
141 1 4
167 1 5
193 1 6
219 1 7
245 1 8
248 5 0
271 1 9
297 1 10
323 1 11
349 1 12
350 5 0
375 1 13
