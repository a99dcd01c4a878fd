# Solution of "Boulder choke": step action slot (action 0-7 skill, 8 nuke)
# source e6a22757b22f1124
# won at step 2848 with 134 seconds left; narrowest action window 10 steps; trials won 19 and 20 of 20
233 7 0
549 4 0
955 6 0
1584 2 1
1921 5 0
