# Solution of "Wild Run": step action slot (action 0-7 skill, 8 nuke)
# source 399262a3cd1f7bf9
# won at step 597 with 86 seconds left
37 1 0
72 1 1
107 1 2
142 1 3
177 1 4
212 1 5
247 1 6
282 1 7
294 5 0
317 1 8
352 1 9
387 1 10
422 1 11
