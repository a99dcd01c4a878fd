# Solution of "Two lifts": step action slot (action 0-7 skill, 8 nuke)
# source e13924e3e177cf7f
# won at step 2329 with 165 seconds left; ends at step 2453 with 157 seconds left; narrowest action window 14 steps; trials won 20 and 20 of 20
568 4 0
939 4 0
