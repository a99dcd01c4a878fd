# Solution of "Burrow's end": step action slot (action 0-7 skill, 8 nuke)
# source b9d2d9439996f2fe
# won at step 2928 with 129 seconds left; ends at step 2966 with 127 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
107 3 1
340 4 0
839 5 0
1399 6 0
1463 2 1
