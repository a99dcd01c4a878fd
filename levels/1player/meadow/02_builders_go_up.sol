# Solution of "Builders go up": step action slot (action 0-7 skill, 8 nuke)
# source d2b2aade0e0cf623
# won at step 1574 with 89 seconds left; ends at step 1787 with 76 seconds left; narrowest action window 27 steps; trials won 20 and 20 of 20
180 4 0
