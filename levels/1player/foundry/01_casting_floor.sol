# Solution of "Casting floor": step action slot (action 0-7 skill, 8 nuke)
# source 8515e197afdafca0
# won at step 3609 with 149 seconds left; ends at step 3635 with 148 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
323 7 0
664 6 0
1870 2 1
2244 5 0
