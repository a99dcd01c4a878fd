# Solution of "Nunatak": step action slot (action 0-7 skill, 8 nuke)
# source bea0485ddb1a2100
# won at step 1871 with 132 seconds left; narrowest action window 76 steps; trials won 20 and 20 of 20
67 0 0
102 0 1
137 0 2
172 0 3
207 0 4
242 0 5
277 0 6
312 0 7
347 0 8
382 0 9
417 0 10
452 0 11
487 0 12
522 0 13
557 0 14
592 0 15
627 0 16
667 4 0
1221 7 0
