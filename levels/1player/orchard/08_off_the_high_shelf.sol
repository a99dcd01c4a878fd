# Solution of "Off the high shelf": step action slot (action 0-7 skill, 8 nuke)
# source 2e197f7bbac7842f
# won at step 1730 with 140 seconds left; ends at step 1840 with 133 seconds left; narrowest action window 29 steps; trials won 20 and 20 of 20
263 6 0
1403 7 0
