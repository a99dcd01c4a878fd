# Solution of "The wreck": step action slot (action 0-7 skill, 8 nuke)
# source c10da520113c9af5
# won at step 1432 with 157 seconds left; ends at step 2071 with 120 seconds left; narrowest action window 17 steps; trials won 20 and 20 of 20
98 7 0
367 5 0
524 7 0
