# Solution of "Boulder choke": step action slot (action 0-7 skill, 8 nuke)
# source 8604388d29b9e896
# won at step 2455 with 157 seconds left; ends at step 2522 with 153 seconds left; narrowest action window 45 steps; trials won 20 and 20 of 20
335 7 0
734 7 0
1075 6 0
1615 5 0
