# Solution of "Two piers": step action slot (action 0-7 skill, 8 nuke)
# source 0950b5438dc73a3b
# won at step 1498 with 213 seconds left; ends at step 2493 with 155 seconds left; narrowest action window 20 steps; trials won 20 and 20 of 20
393 4 0
785 4 1
2201 8 0
