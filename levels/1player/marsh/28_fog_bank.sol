# Solution of "Fog bank": step action slot (action 0-7 skill, 8 nuke)
# source d2ae0b5fded87c72
# won at step 3535 with 154 seconds left; ends at step 3569 with 152 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
109 3 1
365 7 0
676 4 0
736 2 1
1720 2 2
2106 6 0
