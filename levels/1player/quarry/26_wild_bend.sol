# Solution of "Wild Bend": step action slot (action 0-7 skill, 8 nuke)
# source 0820a51e3e0f3aa1
# won at step 786 with 75 seconds left
43 0 0
79 0 1
115 0 2
151 0 3
174 5 0
187 0 4
223 0 5
259 0 6
288 7 0
295 0 7
331 0 8
367 0 9
403 0 10
439 0 11
475 0 12
511 0 13
547 0 14
