# Solution of "Calving bay": step action slot (action 0-7 skill, 8 nuke)
# source f6a375c400e7e40f
# won at step 3091 with 180 seconds left; ends at step 3192 with 174 seconds left; narrowest action window 23 steps; trials won 20 and 20 of 20
213 3 1
235 4 0
592 5 0
928 4 0
1398 4 0
1548 2 1
