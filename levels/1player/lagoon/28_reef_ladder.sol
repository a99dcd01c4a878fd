# Solution of "Reef ladder": step action slot (action 0-7 skill, 8 nuke)
# source 8f01bd8cb198faa6
# won at step 1538 with 391 seconds left; ends at step 2967 with 307 seconds left; narrowest action window 32 steps; trials won 19 and 20 of 20
37 0 0
69 0 1
101 0 2
167 0 3
199 0 4
231 0 5
263 0 6
295 0 7
327 0 8
359 0 9
887 4 0
1025 4 2
1135 4 4
2596 8 0
