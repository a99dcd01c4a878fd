# Solution of "Tree roots": step action slot (action 0-7 skill, 8 nuke)
# source d3b5ebd9f072c761
# won at step 1772 with 137 seconds left; ends at step 1900 with 130 seconds left; narrowest action window 45 steps; trials won 20 and 20 of 20
500 7 0
1023 5 0
