# Solution of "Canyon's end": step action slot (action 0-7 skill, 8 nuke)
# source 91379c1c29128e82
# won at step 3276 with 289 seconds left; ends at step 3461 with 278 seconds left; narrowest action window 13 steps; trials won 20 and 20 of 20
359 3 1
377 4 0
693 5 0
868 4 0
1322 4 0
1545 4 0
1774 4 0
1870 2 1
