# Solution of "Hollow Pass": step action slot (action 0-7 skill, 8 nuke)
# source 358dad6b990f9603
# won at step 917 with 128 seconds left
37 1 0
72 1 1
107 1 2
142 1 3
177 1 4
212 1 5
247 1 6
275 4 0
282 1 7
317 1 8
352 1 9
387 1 10
501 4 0
