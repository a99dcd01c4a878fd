# Solution of "Two faces": step action slot (action 0-7 skill, 8 nuke)
# source c1662c4aacf6e80e
# won at step 2062 with 120 seconds left; ends at step 2196 with 112 seconds left; narrowest action window 39 steps; trials won 20 and 20 of 20
83 0 0
84 0 1
178 0 2
216 0 3
222 0 5
229 0 4
294 0 6
362 0 7
364 0 8
418 0 9
456 0 10
458 0 11
494 0 12
530 0 13
551 0 14
601 0 15
676 5 0
1209 7 0
