# Solution of "Wild Vault": step action slot (action 0-7 skill, 8 nuke)
# source 6ca5fd721e83af31
# won at step 658 with 143 seconds left
37 1 0
67 1 1
97 1 2
127 1 3
157 1 4
187 1 5
217 1 6
238 5 0
247 1 7
277 1 8
307 1 9
312 4 0
337 1 10
367 1 11
