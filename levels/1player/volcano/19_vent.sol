# Solution of "Vent": step action slot (action 0-7 skill, 8 nuke)
# source 0e544132bda74660
# won at step 3156 with 176 seconds left; narrowest action window 9 steps; trials won 20 and 20 of 20
60 0 0
384 6 0
964 4 0
1413 7 0
1689 4 0
1751 7 1
