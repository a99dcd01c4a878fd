# Solution of "High Gully": step action slot (action 0-7 skill, 8 nuke)
# source b65b890f24a92767
# won at step 752 with 137 seconds left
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
249 5 0
257 1 10
279 1 11
301 1 12
323 1 13
345 1 14
367 1 15
389 1 16
394 5 0
411 1 17
433 1 18
455 1 19
