# Solution of "Hollow Walk": step action slot (action 0-7 skill, 8 nuke)
# source 5adaa62a9c151c28
# won at step 1058 with 119 seconds left
72 0 0
108 0 1
144 0 2
180 0 3
216 0 4
245 6 0
252 0 5
288 0 6
324 0 7
360 0 8
396 0 9
432 0 10
468 0 11
504 0 12
540 0 13
576 0 14
750 7 0
