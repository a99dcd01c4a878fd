# Solution of "Burning Chute": step action slot (action 0-7 skill, 8 nuke)
# source 44343dd5c4ff65be
# won at step 1412 with 99 seconds left
37 1 0
59 1 1
81 1 2
103 1 3
125 1 4
147 1 5
169 1 6
191 1 7
213 1 8
235 1 9
257 1 10
272 4 0
279 1 11
301 1 12
323 1 13
499 2 0
766 5 1
