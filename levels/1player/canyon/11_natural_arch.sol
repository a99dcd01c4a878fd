# Solution of "Natural arch": step action slot (action 0-7 skill, 8 nuke)
# source a8ee40cc5840930a
# won at step 2962 with 127 seconds left; ends at step 2998 with 125 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
108 3 1
394 7 0
790 6 0
1423 4 0
1477 2 1
