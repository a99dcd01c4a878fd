# Solution of "The sunken causeway": step action slot (action 0-7 skill, 8 nuke)
# source 4fb7dfd6ef319489
# won at step 3567 with 212 seconds left; ends at step 3720 with 203 seconds left; narrowest action window 11 steps; trials won 20 and 20 of 20
375 3 1
435 4 0
763 4 0
961 2 1
1079 7 0
2424 5 0
