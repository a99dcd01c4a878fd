# Solution of "Summit ridge": step action slot (action 0-7 skill, 8 nuke)
# source cb9597d69f5cd762
# won at step 2570 with 210 seconds left; ends at step 3064 with 181 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
588 4 0
802 4 3
1016 4 6
1233 5 9
1448 4 12
1659 4 15
