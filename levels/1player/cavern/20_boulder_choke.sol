# Solution of "Boulder choke": step action slot (action 0-7 skill, 8 nuke)
# source df20ba2469d9b710
# won at step 2453 with 157 seconds left; ends at step 2520 with 153 seconds left; narrowest action window 45 steps; trials won 20 and 20 of 20
333 7 0
732 7 0
1073 6 0
1613 5 0
