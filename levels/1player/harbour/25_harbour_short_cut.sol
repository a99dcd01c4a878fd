# Solution of "Harbour short cut": step action slot (action 0-7 skill, 8 nuke)
# source e693c1f414d75ff6
# won at step 2063 with 120 seconds left; narrowest action window 8 steps; trials won 19 and 20 of 20
406 6 0
1137 5 0
1619 7 0
