# Solution of "Burning Chute": step action slot (action 0-7 skill, 8 nuke)
# source c6187266e475322c
# won at step 707 with 140 seconds left
37 1 0
72 1 1
107 1 2
142 1 3
177 1 4
212 1 5
247 1 6
257 5 0
282 1 7
299 5 0
317 1 8
352 1 9
387 1 10
422 1 11
457 1 12
492 1 13
527 1 14
