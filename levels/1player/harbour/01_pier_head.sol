# Solution of "Pier head": step action slot (action 0-7 skill, 8 nuke)
# source 895bf162f1f64c15
# won at step 1333 with 163 seconds left; ends at step 2021 with 123 seconds left; narrowest action window 96 steps; trials won 20 and 20 of 20
109 3 0
1653 8 0
