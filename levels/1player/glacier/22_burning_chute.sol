# Solution of "Burning Chute": step action slot (action 0-7 skill, 8 nuke)
# source 75bed8954534718f
# won at step 1134 with 115 seconds left
37 1 0
64 1 1
91 1 2
118 1 3
145 1 4
172 1 5
199 1 6
226 1 7
253 1 8
272 4 0
280 1 9
307 1 10
334 1 11
361 1 12
388 1 13
499 2 0
