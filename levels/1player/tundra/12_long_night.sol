# Solution of "Long night": step action slot (action 0-7 skill, 8 nuke)
# source f1b417777fd48488
# won at step 3028 with 123 seconds left; ends at step 3057 with 122 seconds left; narrowest action window 7 steps; trials won 19 and 20 of 20
140 3 1
462 7 0
851 6 0
1519 4 0
1573 2 1
