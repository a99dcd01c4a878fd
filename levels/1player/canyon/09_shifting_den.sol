# Solution of "Shifting Den": step action slot (action 0-7 skill, 8 nuke)
# source 00060d96d31c5f7f
# won at step 1403 with 99 seconds left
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
279 1 11
301 1 12
314 5 0
323 1 13
345 1 14
367 1 15
389 1 16
403 4 0
411 1 17
686 4 0
