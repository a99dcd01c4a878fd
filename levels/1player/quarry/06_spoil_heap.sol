# Solution of "Spoil heap": step action slot (action 0-7 skill, 8 nuke)
# source b3d0aaeb9ac978aa
# won at step 2254 with 109 seconds left; ends at step 2396 with 101 seconds left; narrowest action window 43 steps; trials won 20 and 20 of 20
108 1 0
111 1 1
128 1 2
179 1 3
197 1 4
262 1 5
301 1 6
318 1 7
366 1 8
384 1 9
455 1 11
464 1 10
487 1 12
565 1 13
590 1 14
734 7 0
1125 5 0
