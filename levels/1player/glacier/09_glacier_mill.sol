# Solution of "Glacier mill": step action slot (action 0-7 skill, 8 nuke)
# source 8eeef27874f1d469
# won at step 2593 with 149 seconds left; ends at step 2627 with 147 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
87 0 0
540 4 0
1131 6 0
1191 7 1
