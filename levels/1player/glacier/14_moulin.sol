# Solution of "Moulin": step action slot (action 0-7 skill, 8 nuke)
# source b4ab603cd0b5114f
# won at step 2221 with 171 seconds left; ends at step 2883 with 132 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
98 7 0
403 3 0
1121 7 3
2515 8 0
