# Solution of "Boulder choke": step action slot (action 0-7 skill, 8 nuke)
# source 3c5eafb33232cc99
# won at step 2455 with 157 seconds left; ends at step 2522 with 153 seconds left; narrowest action window 23 steps; trials won 20 and 20 of 20
335 7 0
734 7 0
1075 6 0
1615 5 0
