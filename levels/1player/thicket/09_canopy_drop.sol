# Solution of "Canopy drop": step action slot (action 0-7 skill, 8 nuke)
# source cb0447a958144f67
# won at step 2099 with 118 seconds left; ends at step 2233 with 110 seconds left; narrowest action window 46 steps; trials won 20 and 20 of 20
82 1 0
104 1 1
166 1 2
175 1 3
226 1 4
249 1 5
266 1 6
344 1 7
371 1 8
409 1 9
423 1 10
468 1 12
469 1 11
515 1 13
702 5 0
1257 7 0
