# Solution of "Wild Vault": step action slot (action 0-7 skill, 8 nuke)
# source f8ee8924c4d0d688
# won at step 696 with 81 seconds left
37 1 0
67 1 1
97 1 2
127 1 3
157 1 4
187 1 5
217 1 6
247 1 7
264 5 0
277 1 8
307 1 9
331 2 0
337 1 10
367 1 11
