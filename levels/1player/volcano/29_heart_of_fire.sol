# Solution of "Heart of fire": step action slot (action 0-7 skill, 8 nuke)
# source f09916e5e6657b55
# won at step 2924 with 430 seconds left; ends at step 2949 with 428 seconds left; narrowest action window 16 steps; trials won 20 and 20 of 20
71 1 0
103 1 1
135 1 2
167 1 3
199 1 4
231 1 5
263 1 6
295 1 7
327 1 8
359 1 9
391 1 10
423 1 11
455 1 12
871 3 1
912 4 0
1238 4 0
1341 2 1
