# Solution of "Forgotten Bend": step action slot (action 0-7 skill, 8 nuke)
# source 281b4efdfadd3eb1
# won at step 2061 with 60 seconds left
37 1 0
64 1 1
91 1 2
118 1 3
145 1 4
172 1 5
199 1 6
226 1 7
235 5 0
253 1 8
280 1 9
307 1 10
334 1 11
361 1 12
388 1 13
415 1 14
429 2 0
442 1 15
469 1 16
496 1 17
523 1 18
550 1 19
577 1 20
751 4 1
1027 5 1
