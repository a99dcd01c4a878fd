# Solution of "Sea wall": step action slot (action 0-7 skill, 8 nuke)
# source 91c29f1234439022
# won at step 1284 with 346 seconds left; ends at step 2756 with 259 seconds left; narrowest action window 82 steps; trials won 20 and 20 of 20
37 0 0
103 0 1
135 0 2
167 0 3
199 0 4
231 0 5
263 0 6
295 0 7
327 0 8
2386 8 0
