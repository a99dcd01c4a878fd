# Solution of "Undergrowth": step action slot (action 0-7 skill, 8 nuke)
# source fdf109afeb966610
# won at step 2358 with 103 seconds left; ends at step 2437 with 98 seconds left; narrowest action window 18 steps; trials won 20 and 20 of 20
380 7 0
742 6 0
1408 5 0
