# Solution of "Up to the light": step action slot (action 0-7 skill, 8 nuke)
# source e1fd714b45954326
# won at step 2273 with 108 seconds left; ends at step 2396 with 101 seconds left; narrowest action window 21 steps; trials won 20 and 20 of 20
527 4 0
