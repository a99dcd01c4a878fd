# Solution of "Fallen log": step action slot (action 0-7 skill, 8 nuke)
# source 11c6a73ec78ffe54
# won at step 2568 with 151 seconds left; ends at step 2616 with 148 seconds left; narrowest action window 15 steps; trials won 20 and 20 of 20
115 3 1
481 4 0
1050 4 0
1113 2 1
