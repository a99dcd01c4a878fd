# Solution of "Bulrush": step action slot (action 0-7 skill, 8 nuke)
# source f2ae68a67f3db282
# won at step 3395 with 162 seconds left; ends at step 3424 with 160 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
142 3 2
595 4 0
973 6 0
1583 7 0
1634 2 2
1674 7 1
