# Solution of "Three steps up": step action slot (action 0-7 skill, 8 nuke)
# source 19ae4f64ad61177a
# won at step 1421 with 98 seconds left; ends at step 1606 with 87 seconds left; narrowest action window 19 steps; trials won 20 and 20 of 20
168 4 0
400 4 6
631 4 12
