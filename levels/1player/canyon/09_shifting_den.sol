# Solution of "Shifting Den": step action slot (action 0-7 skill, 8 nuke)
# source 72ee98a35ad2f0ec
# won at step 1548 with 91 seconds left
37 1 0
70 1 1
103 1 2
136 1 3
169 1 4
202 1 5
235 1 6
268 1 7
301 1 8
314 5 0
334 1 9
367 1 10
400 1 11
403 4 0
433 1 12
466 1 13
686 4 0
973 5 0
