# Solution of "Wild Vault": step action slot (action 0-7 skill, 8 nuke)
# source 9948b6c26edc3144
# won at step 1315 with 104 seconds left
37 1 0
65 1 1
93 1 2
121 1 3
149 1 4
177 1 5
205 1 6
232 5 0
233 1 7
261 1 8
289 1 9
317 1 10
345 1 11
347 2 0
373 1 12
401 1 13
698 5 1
