# Solution of "The long floe": step action slot (action 0-7 skill, 8 nuke)
# source e23a4ce20b841e65
# won at step 2770 with 199 seconds left; ends at step 3593 with 150 seconds left; narrowest action window 22 steps; trials won 20 and 20 of 20
120 7 0
272 7 0
908 5 0
1288 5 0
1413 3 2
3225 8 0
