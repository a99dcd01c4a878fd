# Solution of "Marker stone": step action slot (action 0-7 skill, 8 nuke)
# source 474569b790df82b7
# won at step 1925 with 188 seconds left; ends at step 2664 with 145 seconds left; narrowest action window 76 steps; trials won 20 and 20 of 20
82 0 0
110 0 1
175 0 2
214 0 3
238 0 4
256 0 5
290 0 6
306 0 7
346 0 8
399 0 9
429 0 10
462 0 11
513 0 12
534 0 13
576 0 14
734 6 0
1454 7 0
2295 8 0
