# Solution of "Hollow Walk": step action slot (action 0-7 skill, 8 nuke)
# source d6ef367188277b3c
# won at step 917 with 188 seconds left
72 0 0
108 0 1
144 0 2
180 0 3
197 6 0
216 0 4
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
674 7 0
