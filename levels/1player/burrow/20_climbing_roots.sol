# Solution of "Climbing roots": step action slot (action 0-7 skill, 8 nuke)
# source ac9a30036a11d1c1
# won at step 2374 with 162 seconds left; ends at step 2512 with 154 seconds left; narrowest action window 43 steps; trials won 20 and 20 of 20
83 0 1
105 0 0
142 0 2
203 0 3
235 0 4
237 0 5
283 0 6
327 0 8
349 0 7
420 0 9
451 0 10
455 0 11
726 7 0
1145 5 0
