# Solution of "Dredger": step action slot (action 0-7 skill, 8 nuke)
# source 939af9e283c78486
# won at step 3688 with 205 seconds left; ends at step 3744 with 201 seconds left; narrowest action window 11 steps; trials won 19 and 20 of 20
87 7 0
765 5 1
2763 4 2
